// The opponent takes the stage alone, in another guise, and gives it back.
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"

namespace {

// Change serves both directions of one scene, chosen by alone. When it is true, garena2 replaces
// garena1, gf and bf turn clear at once and the camera stops its left-right moves; when false,
// each of these is put back. Each guise brings its own position.
void Change(const Cue& cue, bool alone, std::string_view guise, Vec3 position) {
  BGcameraMove::IsLeftRightMove = !alone;
  if (alone) cue.Post(GameSceneEvent::Camera_MoveToIn, 0);
  cue.Mask().Flash(kWhite, 0.1f, 0.5f);
  cue.Child("garena1").Show(!alone);
  cue.Child("garena2").Show(alone);
  cue.Opponent().SwapToOpponent(guise);
  cue.Opponent()->SetLocalPosition(position);
  for (const char* name : {"gf", "bf"}) cue.Child(name).Tint(alone ? kClear : kWhite, 0);
}

const Show kShow{
    {"changebapa1",
     [](const Cue& cue) {
       Change(cue, true, "peloq-uhuy", {1.45f, -5.19f, -0.1f});
     }},
    {"changebapa2",
     [](const Cue& cue) {
       Change(cue, false, "peloq-phoenix", {-1.33f, -5.12f, -0.1f});
     }},
};

}  // namespace
