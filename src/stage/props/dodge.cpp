/*
 * Times an attack and a warning, which share the clock `times`. Enabling the object restarts the
 * clock, and `Update` then either strikes or marks the warning as ready to dismiss. The button
 * handler records the press that `Strike` later looks at.
 */
#include "stage/props/dodge.h"

#include "engine/media/sound/AudioSource.h"
#include "engine/motion/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameManager.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"
#include "play/poses/PoseRequests.h"

namespace {

constexpr float kStrikeSeconds = 1.5f;
constexpr float kWarningSeconds = 2;
constexpr int kHoldPose = 8;

// In other songs a press only restarts the count, and the stage's own animation has to hide the prop.
bool PressIsEnough() { return GameManager::Song().SongID == "1193"; }

}  // namespace

void dodge::Describe(Schema<dodge>& schema) {
  schema.Field("bfobj", &dodge::bfobj);
  schema.Field("otobj", &dodge::otobj);
  schema.Field("iswarning", &dodge::iswarning);
  schema.Handler("OnClickBtn", &dodge::OnClickBtn);
  schema.Handler("warning", &dodge::warning);
}

// The object is switched off after use and enabled again for the next attack, so the last press,
// the clock and the doubled animator speed must be reset here.
void dodge::OnEnable() {
  isclick = false;
  times = 0;
  if (auto* animator = Owner().Find<Animator>()) animator->speed = 1;
}

void dodge::Update() {
  if (bfobj) {
    times += Time::Delta();
    // The clock runs on while `ISMOVE` is false, so an overdue strike lands on the first frame
    // that it is true.
    if (times >= kStrikeSeconds && BigBox::ISMOVE) Strike();
  }
  if (iswarning) {
    times += Time::Delta();
    if (times >= kWarningSeconds) istouch = true;
  }
}

void dodge::Strike() {
  times = 0;
  // Only in song 1193 does an earlier press avert this. In other songs, reaching this point fails
  // the player even after a press.
  if (!isclick || !PressIsEnough()) {
    SoundManager::instance->StopBgSound();
    EventManager<GameSceneEvent>::PostNotification(GameSceneEvent::Revive, this);
    GameDataUI::NowHp_Value = 0;
  }
  Owner().SetActive(false);
}

void dodge::OnClickBtn() {
  if (!PressIsEnough()) times = 0;
  bfobj->Get<Animator>().Play("dodge");
  Dad_Anmition::Other_AnmiType = kHoldPose;
  otobj->Get<Animator>().Play("attack");
  otobj->Get<AudioSource>().Play();
  isclick = true;
  if (PressIsEnough()) Owner().Get<Animator>().speed = 2;
}

void dodge::warning() {
  if (!istouch) return;
  EventManager<GameSceneEvent>::PostNotification(GameSceneEvent::GameWarning, this);
  Owner().SetActive(false);
}
