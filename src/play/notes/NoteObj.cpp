/*
 * Runs a pooled note from its spawning until it goes back. Update sends it down the player's path,
 * where a press within reach hits and judges it, or the opponent's, where it plays itself on
 * arrival. Both meet in Trigger, which hides the head, and in TriggerBody, which runs a hold down.
 * btn_false ends the player's use of the lane, and LeavePlay returns the object to the pool.
 * IsTrigger, isDestorHead and isDestorAll carry the progress between frames, and OnEnable must
 * clear them because the object is used again.
 */
#include "play/notes/NoteObj.h"

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/screen/CameraSetting.h"
#include "foundation/tools/Utility.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/lanes/ButtonEffect.h"
#include "play/lanes/GamePlayController.h"
#include "play/lanes/LaneEvents.h"
#include "play/lanes/Tutorial.h"
#include "play/notes/BigBox.h"
#include "play/notes/NotePool.h"
#include "play/poses/OpponentSwitch.h"
#include "play/poses/PoseRequests.h"

namespace {

// In milliseconds.
constexpr double kPerfectWindow = 72;
constexpr double kArrivalLead = 20;
constexpr double kReviveClearing = 1000;
constexpr float kEndOnlyLength = 150;
constexpr int kHitVibration = 30;

// A hold is done when its body has run down to this scale.
constexpr float kShortestBody = 0.6f;
constexpr int kLastTaughtSection = 9;

float HeightOf(const SpriteRenderer& part) { return part.GetSprite()->size.y / 100; }

bool InTutorial() { return !SaveData::Instance().isAcceptProctol; }

}  // namespace

void NoteObj::Awake() {
  HeadImg = &Owner().Child("Head").Get<SpriteRenderer>();
  BodyImg = &Owner().Child("Body").Get<SpriteRenderer>();
  EndImg = &Owner().Child("End").Get<SpriteRenderer>();
  NoteTap = &Owner().Child("Tap");
  NoteClickTap = &Owner().Child("click");

  const float mult = CameraSetting::CameraMult;
  BodySize = HeightOf(*BodyImg) * mult;
  EndSize = HeightOf(*EndImg) * mult;
  Owner().SetLocalScale({mult, mult, 1});

  // With the clock at 20000, this clears the notes due before 21000, those already past included.
  SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [this] {
    if (OutPool && Note_Reach - kReviveClearing < SoundManager::Clock()) LeavePlay();
  });
  FloatBus::AddListener(GameSceneEvent::HudFade, this, [this](float alpha) { Fade(alpha, 0.7f); });
  FloatBus::AddListener(GameSceneEvent::HudFadeNote, this, [this](float alpha) { Fade(alpha, 0); });
}

void NoteObj::OnEnable() {
  // OutPool is not among these: the spawner sets it and LeavePlay clears it.
  IsTrigger = isDestorHead = isDestorAll = OnceEnter = OnceStay = passed_ = hidden_ = false;
  NoteTap->SetActive(false);
  NoteClickTap->SetActive(false);
  for (SpriteRenderer* part : Parts()) {
    part->Owner().SetActive(true);
    part->SetColor(kWhite);
  }
  if (GameManager::Instance().isbgmask) HideNote();
}

// A head lies one above its own body and end. The player's notes come with 2 and the opponent's
// with 0, so even the player's bodies, at 1, stay above the opponent's heads.
void NoteObj::Dress(const Look& look, int sortingOrder) {
  HeadImg->SetSprite(look.head);
  BodyImg->SetSprite(look.body);
  EndImg->SetSprite(look.end);
  HeadImg->sortingOrder = sortingOrder;
  BodyImg->sortingOrder = EndImg->sortingOrder = sortingOrder - 1;
}

void NoteObj::ShowTapMark(const Ref<Sprite>& mark) {
  NoteTap->Get<SpriteRenderer>().SetSprite(mark);
  NoteTap->SetActive(true);
}

void NoteObj::HideNote() {
  hidden_ = true;
  for (SpriteRenderer* part : Parts()) {
    // A fade still running would bring the cleared colour back.
    tween::Kill(*part);
    part->SetColor(kClear);
  }
}

void NoteObj::Fade(float alpha, float seconds) {
  if (!OutPool || hidden_) return;
  for (SpriteRenderer* part : Parts()) tween::Fade(*part, alpha, seconds);
}

void NoteObj::BodySelf(float Len, float Note_Len) {
  shape = Note_Len == 0 ? Shape::Tap : Note_Len == kEndOnlyLength ? Shape::EndOnly : Shape::Hold;
  BodyImg->Owner().SetActive(shape == Shape::Hold);
  EndImg->Owner().SetActive(shape != Shape::Tap);
  // The sizes are world heights, while this is a local position under the note's own scale, hence
  // the division. The cap is placed first because PlaceBody measures from it.
  EndImg->Owner().SetLocalPosition({0, (EndSize / 2 + BodySize * Len) / CameraSetting::CameraMult, 0});
  PlaceBody(Len);
}

// It hangs from the end cap, so it runs down from the receptor's side.
void NoteObj::PlaceBody(float scale) {
  scale = std::max(0.f, scale);
  const float drop = (EndSize + BodySize * scale) / 2 / CameraSetting::CameraMult;
  BodyImg->Owner().SetLocalScale({1, scale, 1});
  BodyImg->Owner().SetLocalPosition(EndImg->Owner().LocalPosition() - Vec3(0, drop, 0));
}

bool NoteObj::IsTaught() const { return InTutorial() && RoundNum <= kLastTaughtSection; }

// Positive when late: clock 5100, Note_Reach 5000 and a calibration of 30 give 70.
double NoteObj::Lateness() const { return SoundManager::Clock() - Note_Reach - BigBox::CaliBrateValue; }

// There is no upper bound, so no frame is long enough to jump over the moment.
bool NoteObj::HasArrived() const { return SoundManager::Clock() > 0 && Lateness() > -kArrivalLead; }

void NoteObj::Update() {
  // Nothing is hit or played behind the pause dialog.
  if (Time::Scale() == 0) return;
  Note_Who ? RunPlayerNote() : RunOpponentNote();

  // The grace after the note's end is 500 ms when ConfigSpeed equals normalspeed. It shrinks as
  // the scrolling gets faster, so the note travels the same distance before it leaves.
  const double passed = Note_Reach + Note_Continued + GameConfig::normalspeed / GameConfig::ConfigSpeed * 500;
  if (!GameConfig::LoginNote || !GameManager::IsPlay || SoundManager::Clock() <= passed) return;
  // The hit zone counts the miss. It sees this frame's move only in the next, and may still hold the head.
  if (!std::exchange(passed_, true) || (IsTrigger && !isDestorHead)) return;
  if (Note_Who && !IsSelfRound) GamePlayController::instance->IsSelfTime = false;
  LeavePlay();
}

void NoteObj::LeavePlay() {
  // A hold still being held must free its lane here, because the flag that tells so is cleared on
  // the next line.
  if (IsTrigger && isDestorHead) btn_false();
  OutPool = IsTrigger = false;
  GamePlayController::instance->DequeArrowQue(Note_Type, *this);
  std::erase(NotePool::instance->NoteBag, Handle<NoteObj>(this));
  NotePool::instance->ReturnPool(Owner());
}

void NoteObj::RunPlayerNote() {
  // Runs before Hit: when the hold ends or is let go here, btn_false clears IsTrigger and Hit is
  // skipped in this frame.
  if (IsTrigger && isDestorHead) TriggerBody();
  if (IsTrigger && GamePlayController::instance->IsPressedFor(*this)) Hit();

  if ((IsTrigger || !isDestorHead) && !OnceEnter && IsTaught() && HasArrived()) StopTutorial();
  // Asks isDestorHead and not IsTrigger, because a tap has already lost IsTrigger inside Hit.
  if (isDestorHead && !std::exchange(OnceStay, true)) Judge();
}

// Stops the music and the scrolling with the note at its receptor, until btn_false starts both
// again.
void NoteObj::StopTutorial() {
  OnceEnter = true;
  NoteClickTap->SetActive(true);
  SoundManager::instance->StopBgSound();
  BigBox::ISMOVE = false;
  // A long frame may have carried it out of reach, and only its release starts the song again.
  const double overshoot = std::max(0.0, Lateness()) / 1000 * GameConfig::ConfigSpeed;
  Owner().SetPosition(Owner().Position() + Vec3(0, overshoot, 0));
}

// For a hold this repeats in every frame, which keeps the character singing.
void NoteObj::Hit() {
  const bool isFirstFrame = !isDestorHead;
  if (isFirstFrame) Trigger();
  if (ShadowNote) {
    // Hitting a shadow note counts as a miss, posted once, and the character does not sing.
    if (isFirstFrame) NoteBus::PostNotification(GameSceneEvent::NoteMiss, this, *this);
    return;
  }
  SceneBus::PostNotification(kLanePressed[Note_Type], this);
  (SceondBfNote ? BF2_Anmition::Self2_AnmiType : BF_Anmition::Self_AnmiType) = Note_Type;
  GamePlayController::instance->SetSinger(SceondBfNote);
}

void NoteObj::Judge() {
  ButtonEffect& effects = *ButtonEffect::instance;
  shape == Shape::Tap ? effects.ShortLight(true, Note_Type) : effects.LongLight(true, Note_Type);
  if (ShadowNote) return;
  if (SaveData::Instance().vibrateSwitch) Utility::Vibrate(kHitVibration);
  // The song waited for a note with OnceEnter set, so its timing is not measured. Otherwise 71 ms
  // early or late is perfect and 72 is not.
  const bool isPerfect = OnceEnter || std::abs(Lateness()) < kPerfectWindow;
  NoteBus::PostNotification(isPerfect ? GameSceneEvent::NotePerfect : GameSceneEvent::NoteCool, this, *this);
}

void NoteObj::RunOpponentNote() {
  if (isDestorHead) return TriggerBody();
  if (!HasArrived()) return;

  if (InTutorial()) {
    Tutorial::DequeArrowQue(Note_Type);
    NoteTap->SetActive(false);
  }
  Dad_Anmition::Other_AnmiType = Note_Type;
  Trigger();
  NoteBus::PostNotification(GameSceneEvent::NoteOtherTrigger, this, *this);
  SoundManager::instance->SongBtnTrue(true);
  SwitchOpponent(*this);
}

void NoteObj::Trigger() {
  if (Note_Who) {
    ButtonEffect::instance->TurnEffect(Note_Type);
    ButtonEffect::instance->Btn_Long(Note_Type);
  }
  isDestorHead = true;
  HeadImg->Owner().SetActive(false);
  if (shape != Shape::Tap) return;
  btn_false();
  isDestorAll = true;
}

void NoteObj::TriggerBody() {
  if (isDestorAll) return;
  // An EndOnly note falls through at once, so it ends in the frame after its hit.
  if (const float scale = BodyImg->Owner().LocalScale().y; shape == Shape::Hold && scale > kShortestBody) {
    // The body shrinks as fast as the note falls, so its lower edge stays where it is: at speed 10
    // and BodySize 0.5, a frame of 0.02 s takes 0.4 off the scale.
    PlaceBody(scale - GameConfig::ConfigSpeed * Time::Delta() / BodySize);
    // Letting go clears IsTrigger, so RunPlayerNote stops running the body down and the rest
    // scrolls away at its length. For an opponent's note btn_false does nothing more, so the
    // player's keys do not disturb it.
    if (!GamePlayController::instance->pressed[Note_Type]) btn_false();
    return;
  }
  btn_false();
  BodyImg->Owner().SetActive(false);
  EndImg->Owner().SetActive(false);
  isDestorAll = true;
  HideNote();
}

void NoteObj::btn_false() {
  IsTrigger = false;
  if (!Note_Who) return;
  NoteTap->SetActive(false);
  NoteClickTap->SetActive(false);
  if (OnceEnter) {
    BigBox::ISMOVE = true;
    SoundManager::instance->ResumeBgSound();
  }
  ButtonEffect::instance->LongLight(false, Note_Type);
  SceneBus::PostNotification(kLaneReleased[Note_Type], this);
  ButtonEffect::instance->EndEffect(Note_Type);
  GamePlayController::instance->DequeArrowQue(Note_Type, *this);
  // So one press hits one note.
  GamePlayController::instance->pressed[Note_Type] = false;
}
