// The saxophone's passing, the light switches and the scream.
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Plays the saxophone's pass, switches the lights and stages the scream. Handlers that change the
// light share the main mask, so each starts from whatever the previous one left there. Later steps
// capture their cue or actor by value because they run after the handler has returned. The sax
// moves for 17 seconds, while the notes are handed back after 3.
void ToogusSax(const Cue& cue) {
  cue.Post(Note_Belong_Other);
  const Actor sax = cue.Child("Toogus Sax");
  sax.Show();
  sax.MoveLocalX(7, 17).Then([sax] { sax.Hide(); });
  cue.After(3, [cue] { cue.Post(Note_Belong_Self); });
}

void Dress(const Cue& cue, std::string_view player, std::string_view opponent) {
  cue.Player().SwapToPlayer(player);
  cue.Opponent().SwapToOpponent(opponent);
}

void LightsOut(const Cue& cue) {
  // Grey takes 0.1 and black another 0.2, so full darkness comes 0.3 after the cue, while Dress
  // below is called without waiting for it.
  cue.Mask().Tint(kGrey, 0.1f).Then([cue] { cue.Mask().Tint(kBlack, 0.2f); });
  Dress(cue, "whitebf", "whitegreen");
}

void LightsOn(const Cue& cue) {
  cue.Mask().Fade(0, 0.1f);
  Dress(cue, "bfCar", "impostor3");
}

void LightsOnEnding(const Cue& cue) {
  cue.HoldOpponent();
  cue.Mask().Fade(0, 0.3f);
  cue.Player().SetOrder(-2);
  cue.Player()->SetPosition({-2.1f, -0.67f, 0});
  Dress(cue, "bf_mira_vent", "impostor3");
  cue.Opponent().StartState("bwomp");
  cue.Companion().SwapToCompanion("stereo_taken");
}

// Keeps x and y and replaces only z.
void SetDepth(const Actor& actor, float z) { actor->SetLocalPosition({Vec2(actor->LocalPosition()), z}); }

void Scream(const Cue& cue) {
  cue.Mask().Tint({0.3f, 0, 0, 0.3f}, 0.4f);
  cue.Background().SetOrder(0);
  cue.Mask().Tint({0.5f, 0, 0, 0.5f}, 0.4f);
  SetDepth(cue.Mask1(), 10);
  cue.Post(Note_Belong_Other);
  cue.Post(Note_Belong_Focusother, 20);
}

// Reverses Scream's lasting changes: Mask1 returns from depth 10 to 0, and the background's order
// goes from 0 to -3.
void Unscream(const Cue& cue) {
  cue.Mask().Tint(kWhite, 0.1f);
  SetDepth(cue.Mask1(), 0);
  cue.Post(Note_Belong_O);
  cue.Mask().Fade(0, 0.2f);
  cue.Background().SetOrder(-3);
}

const Show kShow{
    {"Toogus Sax", ToogusSax},
    {"Lights out", LightsOut},
    {"Lights on", LightsOn},
    {"Lights on Ending", LightsOnEnding},
    {"bye gf", [](const Cue& cue) { cue.Companion().MoveX(-14, 2); }},
    {"scream danger", Scream},
    {"unscream danger", Unscream},
};

}  // namespace
