// The haunted stages, whose events are numbered steps, and the forest with its rain.
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Most events here carry a step in Value1, compared as text, and each step sets its own masks and
// singers without checking which came before. The chart must therefore send them in an order that
// makes sense. The forest's scene changes likewise build on one another, hiding what the last one
// showed. Fades within a step run side by side unless Then chains them.
void FadeDuo(const Cue& cue, float to) {
  cue.Companion().Fade(to, 0.6f);
  cue.Player().Fade(to, 0.6f);
}

// Step "20" fades out the companion and the player and seats the opponent; "6" brings the two back
// and changes the opponent's guise again.
void Alone(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "6") {
    cue.Opponent().SwapToOpponent("Beta_Luigi");
    FadeDuo(cue, 1);
  } else if (step == "7") {
    cue.SecondOpponent().Fade(1, 0.6f);
  } else if (step == "10") {
    cue.SecondOpponent().Fade(0, 0.6f);
  } else if (step == "20") {
    cue.Mask().Fade(0.5f, 0.3f);
    FadeDuo(cue, 0);
    cue.Opponent().SwapToOpponent("Beta_Luigi_Sit");
  } else if (step == "0") {
    cue.Mask().Fade(0, 0.3f);
    cue.Mask2().Show();
  }
}

void Thalassophobia(const Cue& cue) {
  if (cue.Value1() == "8") cue.Mask().Show();
}

// Steps "1" and "2" raise Mask2 and Mask, and "10" lowers both.
void Oh(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "1") {
    cue.Mask2().Fade(1, 0.5f);
  } else if (step == "2") {
    cue.Mask().Fade(0.8f, 1);
  } else if (step == "10") {
    cue.Mask2().Fade(0, 0.5f);
    cue.Mask().Fade(0, 1);
  } else if (step == "11") {
    // This pulse repeats for ever, and no other step here ends it.
    cue.Mask1().Fade(0.5f, 1).Loops(kForever, Loop::BackAndForth).Eased(Ease::Linear);
  } else if (step == "3") {
    cue.Post(Shake);
    // Mask4 appears one second in, at the moment Mask3 is full and begins to fade.
    cue.Mask3().Fade(1, 1).Then([cue] {
      cue.Mask3().Fade(0, 1);
      cue.Mask4().Show();
    });
  } else if (step == "4") {
    cue.StageCanvas().Child("anim").Show();
    cue.StageCanvas().Child("anim").FadeGroup(1, 0.2f);
  } else if (step == "5") {
    // The group's alpha isn't lowered, so a second step "4" would show it at full strength
    // straight away.
    cue.StageCanvas().Child("anim").Hide();
  } else if (step == "12") {
    cue.StageCanvas().Child("Mask44").FadeGroup(1, 0.5f);
  }
}

// The mask is shown before its fade and its state begin, so that both act on a visible object.
void Summon(const Actor& mask) {
  mask.Show();
  mask.Fade(1, 0.1f);
  mask.SwitchState("start");
}

void IHateYou(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "0") {
    cue.Mask2().Show();
  } else if (step == "1") {
    cue.Mask3().Fade(1, 1);
  } else if (step == "2") {
    Summon(cue.Mask());
  } else if (step == "3") {
    Summon(cue.Mask4());
  } else if (step == "5") {
    cue.RestPlayer();
    cue.Player().StartState("Spin");
    cue.Mask5().Hide();
  } else if (step == "6") {
    cue.HoldOpponent();
    cue.Opponent().StartState("Luigi Falling");
  } else if (step == "10") {
    cue.Post(Note_Belong_Self);
  }
}

// The opponent grows to 1.7, then to 3 over the same seven seconds in which the mask rises to
// half, drops back to 1.7, and at "5" shrinks to nothing.
void Apparition(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "0") {
    cue.Opponent().Fade(1, 1);
    cue.Opponent().Scale(1.7f, 1);
  } else if (step == "1") {
    cue.Mask().Fade(0.5f, 7);
    cue.Opponent().Scale(3, 7);
    cue.HoldOpponent();
    cue.Opponent().StartState("Green Eye Loop");
  } else if (step == "2") {
    cue.Mask().Fade(0, 0.5f);
    cue.Opponent().Scale(1.7f, 0.5f);
  } else if (step == "5") {
    cue.Opponent().Scale(0, 0.5f);
  }
}

// The rain is a child of Mask1, so it disappears too when ChangeScene2 hides that mask.
Actor Rain(const Cue& cue) { return cue.Mask1().Child("Rain"); }

void DarkForest(const Cue& cue) {
  if (cue.Value1() != "3") return;
  Rain(cue).Show();
  cue.Mask().Tint(kWhite, 0.3f).Then([cue] { cue.Mask().Fade(0, 0.3f); });
}

// Two chains run at once: the mask is black at 0.2 seconds and clear at 1, while the rain reaches
// full alpha at 1 and settles at 0.6 by 2.
void BlackRain(const Cue& cue) {
  cue.Mask().Tint(kBlack, 0.2f).Then([cue] { cue.Mask().Fade(0, 0.8f); });
  Rain(cue).Fade(1, 1).Then([cue] { Rain(cue).Fade(0.6f, 1); });
}

// The set changes at once while the mask takes half a second to clear, so the cut is covered only
// if "BlackMaskScene" has filled the mask before.
void ChangeScene2(const Cue& cue) {
  cue.Mask1().Hide();
  cue.Mask2().Show();
  cue.Companion().Hide();
  cue.Mask().Fade(0, 0.5f);
}

// Follows ChangeScene2: it brings back the companion and hides the Mask2 shown there.
void ChangeScene3(const Cue& cue) {
  cue.Companion().Show();
  cue.Mask2().Hide();
  cue.Mask3().Show();
  cue.Opponent().SwapToOpponent("Coronation_Peach_GLITCH");
  cue.Mask().Fade(0, 0.5f);
}

const Show kShow{
    {"Triggers Alone", Alone},
    {"Triggers Thalassophobia", Thalassophobia},
    {"Triggers oh", Oh},
    {"Triggers I Hate You", IHateYou},
    {"Triggers Apparition", Apparition},
    {"Triggers Dark Forest", DarkForest},
    {"BalckRain", BlackRain},
    {"ChangeScene2", ChangeScene2},
    {"ChangeScene3", ChangeScene3},
    {"BlackMaskScene", [](const Cue& cue) { cue.Mask().Fade(1, 0.5f); }},
};

}  // namespace
