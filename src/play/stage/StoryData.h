#pragma once

#include <vector>

#include "services/Engine.h"

// A stage's story material, on its root.
class StoryData : public Component {
 public:
  static void Describe(Schema<StoryData>& schema);

  std::vector<Ref<VideoClip>> videoClips;     // Shown over the whole screen: the intro, then the ending.
  std::vector<Ref<VideoClip>> MidvideoClips;  // Shown on the stage.
  // With `changenote`, the player's notes; laid out like NoteEntrance's.
  std::vector<Ref<Sprite>> sprites;
  bool changenote = false;
  // Its child "ReadyCanvas" covers the stage during the countdown.
  bool ShowReadyCanvas = false;

 private:
  void Awake() override;

  Object* ReadyCanvas() const { return ShowReadyCanvas ? Owner().FindChild("ReadyCanvas") : nullptr; }
};
