#pragma once

#include "foundation/records/GameConfig.h"
#include "services/Engine.h"

// The countdown before a song, on the image that shows it. It also pauses a song that the player comes back
// to.
class TimeReady : public Component {
 public:
  static void Describe(Schema<TimeReady>& schema);

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ShowReady();
  // From 4 down to 1.
  void ShowReady(int step);
  Routine StartTracks();

  Handle<Image> ReadtImg;
  Ref<Sprite> Time3;
  Ref<Sprite> Time2;
  Ref<Sprite> Time1;
  double times = GameConfig::ReadyTime;
};
