// Lights, washes of colour and changes of scene that take in the whole stage.
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

constexpr Color kDim{0.5f, 0.5f, 0.5f, 0.5f};

void BlammedLights(const Cue& cue) {
  const bool lit = cue.Value1() == "4";
  // Any value but "4" and "0" is ignored. "4" brings the mask to 0.4 and the background to 0
  // within a second, and "0" reverses both.
  if (!lit && cue.Value1() != "0") return;
  cue.Mask().Fade(lit ? 0.4f : 0, 1);
  cue.Background().Fade(lit ? 0 : 1, 1);
}

// `BgRemove` is the counterpart: it restores the same flag, mask and background that this changes.
void ChangeStage(const Cue& cue) {
  if (cue.Value1() != "memory") return;
  BGcameraMove::IsLeftRightMove = false;
  cue.Mask1().Show();
  cue.Background().Fade(0, 0.2f);
  // The cue is captured by value because the post happens a second later, after this call has
  // ended.
  cue.After(1, [cue] { cue.Post(Note_Belong_O); });
}

void BgRemove(const Cue& cue) {
  BGcameraMove::IsLeftRightMove = true;
  cue.Mask1().Hide();
  // A fade of zero seconds brings the background back at once, unlike the 0.2 seconds it took to
  // leave.
  cue.Background().Fade(1, 0);
}

void RoadEnd(const Cue& cue) {
  cue.Post(HudFade, 0);
  // The second tint is chained, since both act on the same mask: white for 0.2 seconds, then black
  // over the next 0.5.
  cue.Mask().Tint(kWhite, 0.2f).Then([cue] { cue.Mask().Tint(kBlack, 0.5f); });
}

// The player, "bf", is not in the list and so keeps its colour.
void WashOut(const Cue& cue, Color color) {
  for (const char* name : {"gf", "bg", "ot"}) cue.Child(name).Tint(color, 0.5f);
}

// The companion, opponent and background turn clear while the player turns black, which leaves a
// silhouette in front of whatever `Mask2` shows.
void LonePlayer(const Cue& cue) {
  cue.Companion().Tint(kClear, 0.5f);
  cue.Mask2().Show();
  cue.Opponent().Tint(kClear, 0.5f);
  cue.Background().Tint(kClear, 0.5f);
  cue.Player().Tint(kBlack, 0.5f);
}

// The opponents make way for the masks, and come back before them.
void CamZoomInterval(const Cue& cue) {
  if (cue.Value1() == "4") {
    cue.Opponent().Fade(0, 0.5f);
    cue.SecondOpponent().Fade(0, 0.5f);
    cue.Mask().Fade(1, 0.5f);
    // `Mask1` runs opposite to the other two masks: it fades out as they fade in, and returns with
    // the opponents on "0".
    cue.Mask1().Fade(0, 0.5f);
    cue.Mask2().Fade(1, 0.5f);
  } else if (cue.Value1() == "0") {
    cue.Opponent().Fade(1, 0.5f);
    cue.SecondOpponent().Fade(1, 0.5f);
    cue.Mask1().Fade(1, 0.5f);
    cue.Mask().Fade(0, 0.5f);
    cue.Mask2().Fade(0, 0.5f);
    // Only the way back has this glimpse of the canvas, 0.3 seconds in and 0.1 out.
    cue.StageCanvas().FadeGroup(1, 0.3f).Then([cue] { cue.StageCanvas().FadeGroup(0, 0.1f); });
  }
}

// In the order given; only some of these stages have a second opponent.
void TintSingers(const Cue& cue, std::initializer_list<std::string_view> singers, Color color,
                 float seconds) {
  for (const std::string_view name : singers) {
    // Only "ot1" is looked for first. The other names are fetched directly, so a stage that uses
    // these cues has to have them.
    if (name != "ot1" || cue.Has(name)) cue.Child(name).Tint(color, seconds);
  }
}

// "a" turns the singers black as `Mask1` appears, and "b" reverses it in the same 0.3 seconds. "c"
// is the slow ending: the singers dim over 5 seconds while `Mask1` takes 10 to fade. Other values
// do nothing.
void ShadowPlay(const Cue& cue) {
  if (cue.Value1() == "a") {
    TintSingers(cue, {"ot", "ot1", "gf", "bf"}, kBlack, 0.3f);
    cue.Mask1().Fade(1, 0.3f);
  } else if (cue.Value1() == "b") {
    TintSingers(cue, {"ot", "gf", "bf", "ot1"}, kWhite, 0.3f);
    cue.Mask1().Fade(0, 0.3f);
  } else if (cue.Value1() == "c") {
    cue.Mask().Flash(kBlack, 0.5f, 0.5f);
    TintSingers(cue, {"ot", "gf", "bf"}, kDim, 5);
    cue.Mask1().Fade(0, 10);
    TintSingers(cue, {"ot1"}, kDim, 5);
  }
}

void HideHud(const Cue& cue) {
  if (cue.Value1() != "1") return;
  cue.Post(HudFade, 0);
  // The fade stops at 0.1, so these four stay faintly visible after 14 seconds, while `Mask2` goes
  // on darkening until 18.
  for (const char* name : {"ot", "gf", "bf", "Mask"}) cue.Child(name).Fade(0.1f, 14);
  cue.Mask2().Tint(kBlack, 18);
}

const Show kShow{
    {"Blammed Lights", BlammedLights},
    {"change_stage", ChangeStage},
    {"bgremove", BgRemove},
    {"roadend", RoadEnd},
    {"hudblack", [](const Cue& cue) { WashOut(cue, kBlack); }},
    {"hudwhile", [](const Cue& cue) { WashOut(cue, kWhite); }},
    {"badapplelol", LonePlayer},
    {"Cam Zoom Interval", CamZoomInterval},
    {"badapplelolcc", ShadowPlay},
    {"Hide Hud", HideHud},
};

}  // namespace
