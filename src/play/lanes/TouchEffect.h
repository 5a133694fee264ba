#pragma once

#include <array>

#include "foundation/records/SongData.h"
#include "services/Engine.h"

// The row of receptors: spreads them over the screen, skins and fades them, and stretches the hit zone on the
// same object to the song's speed.
class TouchEffect : public Component {
 public:
  // A receptor's size over the gap between two.
  static inline float NoteSizemult = 1;

  static void Describe(Schema<TouchEffect>& schema);

 private:
  void Awake() override;
  void Start() override;

  void Skin(const SongData& song);

  std::array<Handle<SpriteRenderer>, kLanes> Note;
  // Four for the stage that has its own, then four in pixel art.
  std::array<Ref<Sprite>, 2 * kLanes> NoteImg;
};
