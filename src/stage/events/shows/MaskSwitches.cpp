// Small effects, each of one song, that mostly switch a mask.
#include "engine/motion/animator/Animator.h"
#include "foundation/records/SongSet.h"
#include "stage/events/Show.h"
#include "stage/props/objmove.h"

namespace {

// Holds small one-off effects, most of which show, hide or tint a mask. Each table entry is
// independent, and values are matched as exact text, so an unknown one is mostly ignored. Pulses
// chain their second half with Then, capturing the cue by value because it runs later.
constexpr SongSet kSongsWithoutModuloMask{{1231, 1237}};

void CameraModuloChange(const Cue& cue) {
  if (kSongsWithoutModuloMask.Has(cue.Song())) return;
  // Both values must match: "1" with "1.5" shows the mask, but "1" with "1" does nothing.
  if (cue.Value1() == "1" && cue.Value2() == "1.5") cue.Mask2().Show();
  if (cue.Value1() == "4" && cue.Value2() == "1") cue.Mask2().Hide();
}

void Ghost(const Cue& cue) {
  // A "1" in either value posts 1; everything else posts 0.
  cue.Post(GameSceneEvent::RandomTimeBG, cue.Value1() == "1" || cue.Value2() == "1" ? 1 : 0);
}

void FlyClock(const Cue& cue) {
  if (cue.Value1() != "Hi") return;
  cue.Mask3().Show();
  cue.Mask3().StartState("Hi");
}

void Jumpscare(const Cue& cue) {
  cue.Mask3().Hide();
  cue.Mask().Tint(kBlack, 0.5f);
}

void VoidLines(const Cue& cue) {
  const bool on = cue.Value1() == "on";
  if (!on && cue.Value1() != "off") return;
  // The cast and Mask2 take opposite colours: black against white for "on", then white against
  // clear for "off".
  for (const char* name : {"bf", "ot", "bg", "Mask3"}) cue.Child(name).Tint(on ? kBlack : kWhite, 2);
  cue.Mask2().Tint(on ? kWhite : kClear, 2);
}

void Boomster(const Cue& cue) {
  cue.StageCanvas().FadeGroup(1, 0.1f).Then([cue] { cue.StageCanvas().FadeGroup(0, 0.1f); });
}

void Bumpster(const Cue& cue) {
  // Stages without Mask4 are skipped; otherwise the pulse settles at 0.6, not at zero.
  if (cue.Has("Mask4")) cue.Mask4().Fade(1, 0.3f).Then([cue] { cue.Mask4().Fade(0.6f, 0.1f); });
}

const Show kShow{
    {"Camera Modulo Change", CameraModuloChange},
    {"THEGOUSET", Ghost},
    {"flyClock", FlyClock},
    {"Jumpscare", Jumpscare},
    {"fylBlackOut", [](const Cue& cue) { cue.Mask().Tint(kClear, 1); }},
    {"otjump", [](const Cue& cue) { cue.Opponent().Get<objmove>().SetEnabled(true); }},
    {"voiidlines", VoidLines},
    {"Set Cam ZoomBoomster", Boomster},
    {"mirrorScreenMoveXBumpster", Bumpster},
    {"huanbeijing", [](const Cue& cue) { cue.Background().Get<Animator>().SetEnabled(true); }},
};

}  // namespace
