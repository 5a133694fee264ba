/*
 * Follows notes through the hit zone by the named part that crosses its edge. A player's head
 * joins its lane's queue on entry, and on leaving unhit it is taken out and usually posted as a
 * miss. The other notes steer the camera and the background mask, and the last of a phrase sends
 * the opponents back to idle.
 */
#include "play/lanes/NoteTrigger.h"

#include "engine/render/SpriteRenderer.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SongSet.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/lanes/GamePlayController.h"
#include "play/poses/PoseRequests.h"
#include "play/stage/BgMaskArray.h"

namespace {

// On these songs the notes do not turn the camera.
constexpr SongSet allowedIDs{{1213, 1219}, {1231, 1237}, 1248, 1001, 1109, 1127};
constexpr int kTwoPlayerSong = 1126;
constexpr float kLongHold = 250;
constexpr double kSecondsAfterRevive = 1;

void RestOpponents() { Dad_Anmition::Other_AnmiType = Dad_Anmition1::Other_AnmiType1 = kOpponentIdle; }

}  // namespace

void NoteTrigger::Awake() {
  SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [this] {
    Dad_Anmition::Other_AnmiType = kOpponentIdle;
    // For this second, heads that leave unhit still drop out of the queue but post no miss.
    forgivingUntil_ = Time::Now() + kSecondsAfterRevive;
  });
}

void NoteTrigger::OnTriggerEnter(BoxTrigger& other) {
  auto* note = other.Owner().FindInParents<NoteObj>();
  if (!note) return;
  const std::string& part = other.Owner().Name();

  if (note->Note_Who) {
    FocusOnPlayer(*note);
    // Only the head counts, so a hold adds one to the note count however many parts it has.
    if (part == "Head") {
      ++GameDataUI::CurNoteNum;
      if (note->IsSelfRound) GamePlayController::instance->IsSelfTime = true;
      note->IsTrigger = true;
      GamePlayController::instance->AddArrowQue(note->Note_Type, *note);
    }
  } else {
    if (!note->mustHitSection && !allowedIDs.Has(GameManager::Song())) {
      SceneBus::PostNotification(GameSceneEvent::Note_Belong_Other, this);
    }
    if (GameManager::Instance().isbgmask) BgMask(note->Note_Type);
    if (note->End_Note && part == "End" && note->Note_Continued > kLongHold) RestOpponents();
  }
  SceneBus::PostNotification(
      note->Note_SpecialScene ? GameSceneEvent::SpecialSceneNear : GameSceneEvent::SpecialSceneFar, this);
}

void NoteTrigger::FocusOnPlayer(const NoteObj& note) {
  const int song = GameManager::Song().Id();
  // Recorded before the early return, so the singer is known even for a note that leaves the
  // camera alone.
  if (song == kTwoPlayerSong) GamePlayController::instance->SetSinger(note.SceondBfNote);
  if (!note.mustHitSection || allowedIDs.Has(song)) return;
  if (song == kTwoPlayerSong && note.SceondBfNote) {
    FloatBus::PostNotification(GameSceneEvent::Camera_MOVEX, this, 0);
  } else {
    SceneBus::PostNotification(GameSceneEvent::Note_Belong_Self, this);
  }
}

void NoteTrigger::BgMask(int lane) {
  const Object& mask = *GameManager::Instance().bgaskObj;
  mask.Get<SpriteRenderer>().SetSprite(mask.Get<BgMaskArray>().bgmask[lane]);
}

void NoteTrigger::OnTriggerExit(BoxTrigger& other) {
  auto* note = other.Owner().FindInParents<NoteObj>();
  // A note already switched off is finished with, and its exit must not become a miss.
  if (!note || !note->Owner().IsActive()) return;
  const std::string& part = other.Owner().Name();

  if (!note->Note_Who) {
    if (note->End_Note) EndPhrase(*note, part);
  } else if (part == "Head" && !note->isDestorHead) {
    // Taken out before the miss is posted, so that the late note no longer blocks the one behind
    // it.
    GamePlayController::instance->DequeArrowQue(note->Note_Type, *note);
    note->IsTrigger = false;
    if (!note->ShadowNote && Time::Now() >= forgivingUntil_)
      NoteBus::PostNotification(GameSceneEvent::NoteMiss, this, *note);
  }
}

// A tap ends with its head, a hold with its tail. A closing hold of 300 rests the opponents when
// its tail enters and again when it leaves; one of 100 does so 0.1 seconds after leaving, and one
// of exactly 250 at the moment it leaves.
void NoteTrigger::EndPhrase(const NoteObj& note, std::string_view part) {
  if (part != (note.shape == NoteObj::Shape::Tap ? "Head" : "End")) return;
  if (note.Note_Continued >= kLongHold) return RestOpponents();
  After(0.1, RestOpponents);
}
