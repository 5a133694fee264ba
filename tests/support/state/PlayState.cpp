// Before every test: the statics of a song as a new run has them, before any song has started.

#include "play/display/GameDataUI.h"
#include "play/flow/PlayController.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SoundManager.h"
#include "play/lanes/TouchEffect.h"
#include "play/notes/BigBox.h"
#include "play/notes/NoteObj.h"
#include "play/poses/PoseRequests.h"
#include "support/StateReset.h"

namespace {

// Each static is set by name, so one that is added to these classes and changed during play needs
// a line here, or its value carries over into the next test.
void ResetPlay() {
  // Read anew at each reset, so it follows the value that GameConfig holds at that moment.
  ReviveState::revivenum = GameConfig::ReviveNum;
  ReviveState::IsRevive = false;

  PlayController::ContinTime = true;
  PlayController::RestInTime = 0;
  SoundManager::IsPlaying = false;

  BigBox::CaliBrateValue = 0;
  BigBox::ISMOVE = false;
  NoteObj::BodySize = 1;
  NoteObj::EndSize = 0;
  // Empty braces give it the value of a freshly made one.
  NoteObj::IsMiss = {};
  NoteObj::Is_Alt = false;
  TouchEffect::NoteSizemult = 1;

  GameDataUI::NowHp_Value = kStartingHealth;
  GameDataUI::Combo_num = 0;
  GameDataUI::CurNoteNum = 0;
  GameDataUI::GameEnd = false;
  GameDataUI::NormalEnd = false;
  GameDataUI::otherValue = 0.5f;
  GameDataUI::isspecial = false;
  GameDataUI::ID = 0;

  // The four pose statics belong to separate classes, so resetting one leaves the others as they
  // were.
  BF_Anmition::Self_AnmiType = 0;
  BF2_Anmition::Self2_AnmiType = 0;
  Dad_Anmition::Other_AnmiType = 0;
  Dad_Anmition1::Other_AnmiType1 = 0;
}

// Initialising this constant is what adds the reset to the listener.
const bool registered = test::ResetBeforeEachTest(&ResetPlay);

}  // namespace
