// The noc show, with its pop-ups and screamers.
#include "engine/render/SpriteRenderer.h"
#include "stage/events/Show.h"

namespace {

// Runs the noc show as numbered steps, with pop-ups, blackouts and screamers as separate cues.
// Singers leave by turning clear rather than by being hidden, so they can be moved and rescaled
// unseen and return when painted or tinted white. Backgrounds are swapped in pairs by Replace,
// which expects the earlier steps to have run in order.
constexpr Vec3 kAlone{-0.35f, -4.7f, 0};

// Sets the sprite's colour directly, without the duration that Tint takes.
void Paint(const Actor& actor, Color color) { actor.Get<SpriteRenderer>().SetColor(color); }

void ShowSingers(const Cue& cue, bool opponent, bool player) {
  Paint(cue.Opponent(), opponent ? kWhite : kClear);
  Paint(cue.Player(), player ? kWhite : kClear);
}

void BringSingersBack(const Cue& cue) {
  cue.Opponent().Tint(kWhite, 0.3f);
  cue.Player().Tint(kWhite, 0.3f);
}

void Replace(const Cue& cue, std::string_view hidden, std::string_view shown) {
  cue.Child(hidden).Hide();
  cue.Child(shown).Show();
}

void PopUp(const Cue& cue) {
  // "dipsy" and "tinky" go with the opponent and every other name with the player. That singer
  // stands at kAlone while the other turns clear.
  const bool isOpponents = cue.Value1() == "dipsy" || cue.Value1() == "tinky";
  (isOpponents ? cue.Opponent() : cue.Player())->SetLocalPosition(kAlone);
  ShowSingers(cue, isOpponents, !isOpponents);
  const Actor popUp = cue.Child(cue.Value1());
  // Grows to 5 and then drops to zero, as the alpha below does, so the same pop-up can grow again
  // from nothing on a later cue.
  popUp.Scale({5, 5, 0}, 1).Then([popUp] { popUp->SetLocalScale(Vec3(0)); });
  popUp.Fade(1, 1).Then([popUp] { Paint(popUp, kWhite.WithAlpha(0)); });
}

void Appear(const Cue& cue) {
  cue.Child("npc2").Show();
  cue.Child("npc2").Fade(1, 0.3f);
}

void Lunge(const Cue& cue) {
  const Actor opponent = cue.Opponent();
  // On reaching the player's place after 1.5 seconds the opponent jumps to a fixed spot. The
  // background changes at the start of the move, not at its end.
  opponent.Move(cue.Player()->LocalPosition(), 1.5f).Then([opponent] {
    opponent->SetLocalPosition({0.77f, -3.17f, 0});
  });
  Replace(cue, "bg2", "bg3");
}

void OpponentAlone(const Cue& cue) {
  ShowSingers(cue, true, false);
  cue.Opponent()->SetLocalPosition(kAlone);
}

void GrowCustard(const Cue& cue) {
  ShowSingers(cue, false, false);
  cue.Child("custard").Scale(4, 20).Eased(Ease::Linear);
}

void LastRoom(const Cue& cue) {
  ShowSingers(cue, false, false);
  // The player is moved while clear; bfbg2 is what shows in this room until "6_off" walks it away.
  cue.Player()->SetLocalPosition({1.39f, -5.3f, 0});
  Replace(cue, "bg3", "bg6");
  cue.Child("bfbg2").Show();
}

void WalkAway(const Cue& cue) {
  cue.Child("bfbg2").SwitchState("walk");
  cue.Child("bfbg2").MoveX(10, 2);
}

void Haunt(const Cue& cue) {
  ShowSingers(cue, true, true);
  cue.Player()->SetLocalPosition({2.19f, -5.18f, 0});
  const Actor opponent = cue.Opponent();
  opponent->SetLocalPosition({-1.87f, -4.18f, 0});
  opponent->SetLocalScale(Vec3(0.5f));
  opponent.SwapToOpponent("tinkywinky");
  opponent.Fade(0.5f, 0.5f);
  cue.Child("custard").Hide();
}

// "on" and "off" are not always opposites: "1_off" replaces npc2 with npc3, and "4_off" shows the
// player instead of the opponent.
void Noc(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "1_on") Appear(cue);
  if (step == "1_off") Replace(cue, "npc2", "npc3");
  if (step == "2_on") Lunge(cue);
  if (step == "3_on") cue.Player()->SetLocalPosition({-1.4f, -5.18f, 0});
  if (step == "4_on") OpponentAlone(cue);
  if (step == "4_off") ShowSingers(cue, false, true);
  if (step == "5_on") GrowCustard(cue);
  if (step == "6_on") LastRoom(cue);
  if (step == "6_off") WalkAway(cue);
  if (step == "7_on") Haunt(cue);
}

void BlackScreen(const Cue& cue) {
  // An empty Value2 falls back to 0.1 and is not read as a number.
  cue.Mask().Tint(cue.Value1() == "on" ? kBlack : kClear, cue.Value2().empty() ? 0.1f : cue.Number2());
}

void White(const Cue& cue) {
  cue.Mask().Tint(kClear, 0.1f);
  Replace(cue, "bg", "bg2");
  cue.Child("npc3").Hide();
  BringSingersBack(cue);
}

void TinkyScreamer(const Cue& cue) {
  cue.Child("TinkyScreamer").Flash(kWhite, 0.05f, 0.05f);
  cue.Child("bg2").Show();
  BringSingersBack(cue);
}

void Screamers(const Cue& cue) {
  // Anything but "off" shows both, an empty value included.
  for (const char* name : {"npmask", "Screamers"}) cue.Child(name).Show(cue.Value1() != "off");
}

const Show kShow{
    {"PopUp", PopUp},
    {"noc_", Noc},
    {"noc_BlackScreen", BlackScreen},
    {"noc_white", White},
    {"TinkyScreamer", TinkyScreamer},
    {"Screamers", Screamers},
};

}  // namespace
