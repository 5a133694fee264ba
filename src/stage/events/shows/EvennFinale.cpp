// The last three cues of the Evenn show.
#include "play/poses/DadFSM.h"
#include "stage/events/Show.h"

namespace {

// Evenn5 and Evenn6 each flash the mask, swap singers and post the same camera event, and Evenn7
// darkens the mask over 1.5 seconds. Evenn6 also changes the background, to the first one held by
// the manager's dadfsm.
void Evenn5(const Cue& cue) {
  cue.Mask3().Hide();
  cue.Mask().Flash(kWhite, 0.1f, 0.1f);
  cue.Opponent().SwapToOpponent("friend");
  cue.Post(GameSceneEvent::Camera_Add_null_cat, 0.5f);
}

void Evenn6(const Cue& cue) {
  cue.Mask().Flash(kBlack, 0.3f, 0.3f);
  for (const char* name : {"VideoMask", "Quad", "ot1"}) cue.Child(name).Hide();
  const auto& backgrounds = cue.Manager().dadfsm->BgGround;
  // The throw ends the cue here, with the three children already hidden but no singer swapped.
  if (backgrounds.empty()) throw Error("the stage has no other background");
  cue.Background().SetSprite(backgrounds.front());
  cue.Mask().Flash(kWhite, 0.1f, 0.1f);
  cue.Opponent().SwapToOpponent("friendAlt");
  cue.Player().SwapToPlayer("fuckfacealt");
  cue.Mask2().Show();
  cue.Post(GameSceneEvent::Camera_Add_null_cat, 0.5f);
}

const Show kShow{
    {"Evenn5", Evenn5},
    {"Evenn6", Evenn6},
    {"Evenn7", [](const Cue& cue) { cue.Mask().Tint(kBlack, 1.5f); }},
};

}  // namespace
