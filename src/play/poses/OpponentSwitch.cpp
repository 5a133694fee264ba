/*
 * Applies a played note's Note_Altanmi, which chooses the alternate pose outside the duet songs
 * and the second opponent in the two listed groups of songs.
 */
#include "play/poses/OpponentSwitch.h"

#include "engine/motion/animator/Animator.h"
#include "foundation/records/GameManager.h"
#include "play/notes/NoteObj.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PoseRequests.h"

namespace {

constexpr SongSet kTakingTurnsSongs{1169, 1170, 1212, 1249, 1251};
constexpr SongSet kDuetSongs{1192, 1194};

}  // namespace

void SwitchOpponent(const NoteData& note) {
  const int song = GameManager::Song().Id();
  const bool isSecond = note.Note_Altanmi;
  if (!kDuetSongs.Has(song)) NoteObj::Is_Alt = isSecond;
  if (!kDuetSongs.Has(song) && !kTakingTurnsSongs.Has(song)) return;

  const Object& stage = *GameManager::Instance().CurModeScene;
  const Object &first = stage.Child("ot"), &second = stage.Child("ot1");
  if (kDuetSongs.Has(song)) {
    // Both machines read the same request here. A note marked for both enables both, and any other
    // enables exactly one.
    first.Get<DadFSM>().SetEnabled(note.Note_Altanmi_Togethe || !isSecond);
    second.Get<DadFSM>().SetEnabled(note.Note_Altanmi_Togethe || isSecond);
  } else {
    (isSecond ? first : second).Get<Animator>().Play("Other_Idle", 0);
    // The opponent that falls silent was put into its idle first, since its machine no longer runs
    // once disabled.
    first.Get<DadFSM>().SetEnabled(!isSecond);
    second.Get<DadFSM1>().SetEnabled(isSecond);
    first.Get<Animator>().speed = second.Get<Animator>().speed = 1;
    // Written after SetEnabled, because DadFSM1 resets this request to idle when it is enabled.
    if (isSecond) Dad_Anmition1::Other_AnmiType1 = note.Note_Type;
  }
  // A machine asks for its idle when it is enabled, which would swallow this note's pose.
  Dad_Anmition::Other_AnmiType = note.Note_Type;
}
