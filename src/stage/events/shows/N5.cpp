// The N5 show: two rooms, each entered through a blackout, with the camera held still.
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"
#include "stage/props/objmove.h"

namespace {

// Moves the N5 show between rooms by covering the stage with the main mask and rearranging it
// underneath. Swaps that must not be seen wait in Then until the mask is black. Camera settings go
// through BGcameraMove's static fields, so they outlast the handler that sets them.
constexpr Vec3 kSecondRoomCamera{0.3f, -2, -10};

void Puppet(const Cue& cue) {
  cue.Opponent().Tint(kClear, 0);
  cue.Mask2().Show();
  BGcameraMove::belongselfX = 0.7f;
  cue.StageCamera()->SetLocalPosition({1.1f, -2, -10});
  BGcameraMove::IsLeftRightMove = false;
  // The opponent, clear since the start of the cue, is moved and made white again only behind the
  // black mask, which then clears by itself.
  cue.Mask().Tint(kBlack, 0.15f).Then([cue] {
    cue.Mask2().Hide();
    cue.Opponent()->SetLocalPosition({1.16f, -1.78f, 0});
    cue.Opponent().Tint(kWhite, 0);
    cue.Mask().Tint(kClear, 0.2f);
  });
}

void LeaveFirstRoom(const Cue& cue) {
  cue.Post(GameSceneEvent::Camera_Deep, -13);
  cue.StageCamera()->SetLocalPosition(kSecondRoomCamera);
  BGcameraMove::belongselfX = 0;
  // Unlike Puppet, this leaves the mask black; EnterSecondRoom must follow to reveal bg2.
  cue.Mask().Tint(kBlack, 0.2f).Then([cue] {
    cue.Opponent().Tint(kClear, 0);
    cue.Player()->SetLocalPosition({0.71f, -1.91f, 0});
    cue.Child("bg1").Hide();
    cue.Child("bg2").Show();
    cue.StageCanvas().Hide();
  });
}

void EnterSecondRoom(const Cue& cue) {
  cue.StageCamera()->SetLocalPosition(kSecondRoomCamera);
  cue.Mask().Tint(kClear, 0.5f);
}

void Walk(const Cue& cue) {
  // Value1 has to be a number here, and "0" also shows the gold.
  cue.Player().Get<objmove>().JugeForw(ParseInt(cue.Value1()));
  if (cue.Value1() == "0") cue.Child("bg2/gold").Show();
}

const Show kShow{
    {"N5_1", Walk},
    {"Puppet N5 Event", Puppet},
    {"N5 Second Event", LeaveFirstRoom},
    {"bff_N5", [](const Cue& cue) { cue.Player().SwapToPlayer("jeremy_mask"); }},
    {"N5 Second_1 Event", EnterSecondRoom},
    {"N5_TIME", [](const Cue& cue) { cue.StageCanvas().Child("TXT").Get<Label>().SetText(cue.Value1()); }},
};

}  // namespace
