// How the singers come and go on the video stage with two opponents.
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

void Blink(const Cue& cue) { cue.Mask().Flash(kBlack, 0.5f, 0.5f); }

void SecondOpponentDrops(const Cue& cue) {
  Blink(cue);
  // The position is set before the opponent is shown, so that it first appears at height 0 and
  // then drops to -2.5 in 0.6 seconds, partly under the blink.
  cue.SecondOpponent()->SetPosition({0.21f, 0, 0});
  cue.SecondOpponent().Show();
  cue.Mask2().Show();
  cue.SecondOpponent().MoveY(-2.5f, 0.6f);
}

void OpponentAppears(const Cue& cue) {
  cue.Opponent().Fade(1, 0.7f);
  cue.Post(Camera_Add_null_cat, 0.5f);
}

// Nothing here waits for anything else: the singers change their materials in the same call that
// starts the white flash, and the background turns white within 0.1 seconds.
void LightsUp(const Cue& cue) {
  cue.Mask().Flash(kWhite, 0.1f, 0.1f);
  cue.SecondOpponent().Show();
  cue.Background().Tint(kWhite, 0.1f);
  cue.Opponent().SetMaterial("");
  cue.Player().SetMaterial("");
  cue.Post(Camera_Add_null_cat, 0.5f);
  cue.Mask3().Show();
}

const Show kShow{
    {"Evennn1", SecondOpponentDrops},
    {"Evennn2", Blink},
    {"Evennn3", Blink},
    {"Evenn1", OpponentAppears},
    {"Evenn2", [](const Cue& cue) { cue.Player().Fade(1, 0.7f); }},
    {"Evenn3", LightsUp},
    {"Evenn4", [](const Cue& cue) { cue.Mask().Tint(kBlack, 0.8f); }},
};

}  // namespace
