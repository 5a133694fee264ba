// Shows in which guests join the singers, or take over from one.
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Guests are brought in by showing or fading children, and singers are exchanged by switching
// their state machines on and off. The paired functions undo each other: HideLisa gives the
// opponent back what TurnLisa handed to ot1, and LegacyStart releases the camera that LegacyIntro
// held. The rest is chosen by words in Value1 and Value2.
void TurnLisa(const Cue& cue) {
  cue.Opponent().StartState("Other_Idle");
  cue.Opponent().Get<DadFSM>().SetEnabled(false);
  cue.Child("ot1").Show();
  cue.Child("ot1").Get<DadFSM>().SetEnabled(true);
}

// Leaves the opponent's DadFSM as the enabled one of the two, so that they don't both run.
void HideLisa(const Cue& cue) {
  cue.Child("ot1").Get<DadFSM>().SetEnabled(false);
  cue.Child("ot1").Hide();
  cue.Opponent().Get<DadFSM>().SetEnabled(true);
}

// The giver's PlayerFSM is turned off before its idle state is set, and only then does the other
// start.
void PassMicrophone(const Cue& cue, std::string_view from, std::string_view to) {
  cue.Child(from).Get<PlayerFSM>().SetEnabled(false);
  cue.Child(from).SwitchState("BF_NOTE_Idle", 0);
  cue.Child(to).Get<PlayerFSM>().SetEnabled(true);
}

// "willy" passes from bf to bf1 and "ulgrin" passes back, both only when Value1 is "0".
void ChangeSingers(const Cue& cue) {
  if (cue.Value1() != "0") return;
  if (cue.Value2() == "willy") PassMicrophone(cue, "bf", "bf1");
  if (cue.Value2() == "ulgrin") PassMicrophone(cue, "bf1", "bf");
}

// npc4 isn't in the list, so it keeps its full alpha while "forehead" dims the others to 0.3;
// "forehead after" brings them back to 1.
void FadeCrowd(const Cue& cue, float alpha) {
  for (const char* name : {"npc", "npc2", "npc3", "npc5", "ot1", "ot", "bf1", "bf"})
    cue.Child(name).Fade(alpha, 0.5f);
}

void AttackEvents(const Cue& cue) {
  if (cue.Value1() == "quimm") cue.Child("npc3").SwitchState("shutup");
  if (cue.Value1() == "forehead") {
    cue.Child("npc4").SwitchState("nick");
    FadeCrowd(cue, 0.3f);
  }
  if (cue.Value1() == "forehead after") FadeCrowd(cue, 1);
}

void LegacyStart(const Cue& cue) {
  BGcameraMove::IsLeftRightMove = true;
  cue.Mask2().Fade(0, 1);
  cue.Child("npc2").Hide();
  cue.Post(HudFade, 1);
}

// Left-right moves are stopped before the camera is sent to 0.
void LegacyIntro(const Cue& cue) {
  BGcameraMove::IsLeftRightMove = false;
  cue.Post(Camera_MoveToIn, 0);
  cue.Child("npc2").Show();
  cue.Child("npc2").StartState("open");
  cue.Post(HudFade, 0);
}

// The two opponents are run by different classes, DadFSM and DadFSM1, and both are turned off
// before the shared state starts.
void Tanselo(const Cue& cue) {
  cue.Opponent().Get<DadFSM>().SetEnabled(false);
  cue.SecondOpponent().Get<DadFSM1>().SetEnabled(false);
  for (const char* name : {"ot", "ot1", "bf"}) cue.Child(name).StartState("tanselo");
  cue.Child("npc1").Show();
  cue.Child("npc1").Fade(1, 0.2f);
}

void Legacy(const Cue& cue) {
  if (cue.Value1() == "start") LegacyStart(cue);
  if (cue.Value1() == "intro") LegacyIntro(cue);
  if (cue.Value1() == "tanselo") Tanselo(cue);
  if (cue.Value1() == "bye") cue.Child("npc1").Fade(0, 0.5f);
  if (cue.Value1() == "showlin") cue.Mask().Flash(kWhite, 0.3f, 0.3f);
}

// The guest is shown first, then its long climb of 37 seconds starts; "off" hides it at once,
// however far it has come.
void CamSwing(const Cue& cue) {
  if (cue.Value1() == "on") {
    const Actor guest = cue.Child("npc");
    guest.Show();
    guest.Fade(1, 2);
    guest.Fade(1.3f, 37);
    guest.MoveLocalY(-6.4f, 37);
  } else if (cue.Value1() == "off") {
    cue.Child("npc").Hide();
    cue.Mask().Tint(kBlack, 0.5f);
  }
}

const Show kShow{
    {"turnlisa", TurnLisa},          {"hidelisa", HideLisa}, {"EVA_Change Singers", ChangeSingers},
    {"Attack Events", AttackEvents}, {"Legacy", Legacy},     {"CamSwing", CamSwing},
};

}  // namespace
