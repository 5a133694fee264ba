/*
 * Turns the lane buttons into the pressed flags that IsPressedFor matches with the first note in
 * reach. A press on an empty lane is taken back, and during the player's turn it is also posted as
 * a ghost tap.
 */
#include "play/lanes/BtnOnClick.h"

#include "engine/scene/Schema.h"
#include "foundation/records/SaveData.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/lanes/GamePlayController.h"
#include "play/lanes/Tutorial.h"
#include "play/notes/BigBox.h"

namespace {

// With notes this many milliseconds apart in reach, a press means the newest.
constexpr float kQueueSpan = 500;

}  // namespace

void BtnOnClick::Describe(Schema<BtnOnClick>& schema) {
  schema.Handler("Click_Down", &BtnOnClick::Click_Down);
  schema.Handler("Click_Up", &BtnOnClick::Click_Up);
}

void BtnOnClick::Click_Down(int lane) {
  if (!IsLane(lane)) return;
  GamePlayController& lanes = *GamePlayController::instance;
  lanes.pressed[lane] = true;
  // The flag is already set here, so a lane held since before the tracks started counts as
  // pressed.
  if (!SoundManager::IsPlaying || GameDataUI::GameEnd) return;

  if (SerializableQueue<NoteObj>& queue = lanes.Que[lane]; queue.Count() == 0) {
    lanes.pressed[lane] = false;
    if (lanes.IsSelfTime) {
      NoteObj::IsMiss[lane] = true;
      LaneBus::PostNotification(GameSceneEvent::NoteShit, this, lane);
    }
  } else if (const Handle<NoteObj> newest = queue.GetQueueTail();
             BigBox::ISMOVE && newest->Note_Reach - queue.Peek()->Note_Reach >= kQueueSpan) {
    // Not while the tutorial stands still, which waits for the oldest.
    queue.Clear();
    // With notes at 1000 and 1500 ms, the first leaves the queue and the press goes to the second.
    queue.Enqueue(newest);
  }

  // Reached for an empty lane too, because the companion's notes wait in Tutorial's own queues.
  if (!SaveData::Instance().isAcceptProctol && Tutorial::IsWaitingOn(lane)) {
    LaneBus::PostNotification(GameSceneEvent::TutorialError, this, lane);
  }
}

void BtnOnClick::Click_Up(int lane) {
  if (IsLane(lane)) GamePlayController::instance->pressed[lane] = false;
}
