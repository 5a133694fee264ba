// The Max show: singers who slide in and out, and a cast that vanishes.
#include "stage/events/Show.h"

namespace {

// Slides and fades singers in and out, then clears the cast from the stage. Here Value2 gives the
// direction and Number1 the duration: "1" leads to alpha 1 at x 4.45, "0" to alpha 0 at 7.77.
// ByeHud2 is a step list keyed by Value1, in which each step runs alone and relies on earlier cues
// for what is already visible.
void GumigauFade(const Cue& cue) {
  const bool enters = cue.Value2() == "1";
  if (!enters && cue.Value2() != "0") return;
  cue.Opponent().Fade(enters ? 1 : 0, cue.Number1());
  cue.Opponent().MoveLocalX(enters ? 4.45f : 7.77f, cue.Number1());
}

void ShowGumi(const Cue& cue) {
  cue.Mask().Fade(0, 0.5f);
  for (const char* name : {"bf", "Max", "bg1/gan", "bg1/Gangle", "bg1/cam", "bg1/mufla"}) {
    cue.Child(name).Tint(kWhite, 0.5f);
  }
}

void SlideSecondOpponent(const Cue& cue, float x, float alpha) {
  cue.SecondOpponent().MoveLocalX(x, 0.7f);
  cue.SecondOpponent().Fade(alpha, 0.7f);
}

void EmptyTheStage(const Cue& cue) {
  cue.Child("bg3").Show();
  cue.Background().Hide();
  // A tint of zero duration clears the cast at once without hiding the objects, so a later tint
  // alone can bring them back.
  for (const char* name : {"ot", "Max", "bf", "bf1", "ot1"}) cue.Child(name).Tint(kClear, 0);
  cue.Child("bg1").Hide();
}

void ByeHud2(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "1") cue.Mask2().Show();
  // Besides undoing step "1", this brings in bf1 and changes Max's state.
  if (step == "0") {
    cue.Mask2().Hide();
    cue.Child("bf1").Show();
    cue.Child("Max").SwitchState("altA", 0);
  }
  if (step == "2") {
    cue.Mask2().Child("Gangle").StartState("Go");
    cue.Mask2().Child("PomniYoTeElijo").StartState("GO");
    cue.Mask2().Child("Ragatha").StartState("GO");
  }
  // Step "3" brings the second opponent to x -4 at full alpha; this one sends him out to -10 while
  // he fades.
  if (step == "4") SlideSecondOpponent(cue, -10, 0);
  if (step == "3") SlideSecondOpponent(cue, -4, 1);
  if (step == "5") EmptyTheStage(cue);
  if (step == "7") cue.Mask3().Fade(1, 0.2f);
  if (step == "8") cue.Mask4().Show();
}

void Liight(const Cue& cue) {
  cue.Mask3().Fade(1, 0.2f).Then([cue] { cue.Mask3().Fade(0, 0.2f); });
}

const Show kShow{
    {"GumigauFade", GumigauFade},
    {"ShowGumi", ShowGumi},
    {"ByeHud2", ByeHud2},
    {"Liight", Liight},
    {"Alt Idle Animation", [](const Cue& cue) { cue.Child("Max").SwitchState("-alt", 0); }},
};

}  // namespace
