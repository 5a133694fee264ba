/*
 * Keeps score, combo, accuracy and health during a song and shows them on the play screen. Events
 * drive most of it: Awake resets the state, finds the widgets and adds the listeners, ToGame then
 * hands over the song, and the note events lead to Judge. Update and LateUpdate do nothing until
 * BeginSong has set the song. Judge needs the song as well, so no note may be judged before then.
 */
#include "play/display/GameDataUI.h"

#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/screen/CameraSetting.h"
#include "foundation/ui/UIManager.h"
#include "platform/Device.h"
#include "play/display/ComboEffect.h"
#include "play/display/UIPool.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongEvents.h"
#include "play/notes/NoteObj.h"

namespace {

constexpr float kCountSeconds = 0.2f;
constexpr int kShortestCombo = 3;
constexpr float kLaneWidth = 720.f / kLanes;
constexpr float kLaneButtonDepth = 350;
constexpr float kTopBannerHeight = 70;
constexpr Color kRed{1, 0, 0, 1};
// Its stage shows again after the red flash.
constexpr int kSongWithoutBlackout = 1108;

// Runs the shown number from its old to its new value; equal values start no tween. The callback
// keeps a reference to the label, not a copy.
void CountUp(Label& label, int from, int to) {
  if (from == to) return;
  tween::Between(label, from, to, kCountSeconds,
                 [&label](int value) { label.SetText(std::to_string(value)); });
}

void MoveBelowBanner(RectTransform& frame) {
  frame.SetAnchoredPosition(frame.AnchoredPosition() - Vec2(0, kTopBannerHeight));
}

}  // namespace

void GameDataUI::Describe(Schema<GameDataUI>& schema) {
  schema.Field("Combo", &GameDataUI::Combo);
  schema.Field("combotran", &GameDataUI::combotran);
  schema.Field("Mask", &GameDataUI::Mask);
  schema.Field("PauseOn", &GameDataUI::PauseOn);
  schema.Field("PauseOff", &GameDataUI::PauseOff);
  schema.Field("Skipobj", &GameDataUI::Skipobj);
  schema.Field("PosTopObj", &GameDataUI::PosTopObj);
  schema.Field("BannerTopMask", &GameDataUI::BannerTopMask);
  schema.Field("BannerBottomMask", &GameDataUI::BannerBottomMask);
  schema.Field("VideoObj", &GameDataUI::VideoObj);
  schema.Handler("PauseGameBtn", &GameDataUI::PauseGameBtn);
  schema.Handler("Skip", &GameDataUI::Skip);
  schema.Handler("TestSkipGame", &GameDataUI::TestSkipGame);
}

void GameDataUI::Awake() {
  Log::Info("初始化DATAUI");
  instance = this;
  // Health is shared state and not tied to one object, so without this reset a new song would
  // start with the last one's value.
  NowHp_Value = kStartingHealth;
  GameEnd = NormalEnd = isspecial = false;
  Combo_num = 0;
  // The widgets come before the listeners, so that no event can meet an unset handle.
  FindWidgets();
  ListenToNotes();
  ListenToStage();

  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) { BeginSong(song); });
  SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [this] { After(0.5, [this] { Revive(); }); });
  SceneBus::AddListener(GameSceneEvent::GamePause, this, [this] { ShowPaused(true); });
  SceneBus::AddListener(GameSceneEvent::GameResume, this, [this] { ShowPaused(false); });
  SceneBus::AddListener(GameSceneEvent::SoundStart, this, [this] {
    // Only the tutorial offers the skip button. The first test covers a sound that starts before
    // the song is known.
    if (song_ && song_->IsTutorial()) Skipobj->SetActive(true);
  });
}

void GameDataUI::FindWidgets() {
  // The paths start at this object and must match the names of its children.
  const auto image = [this](std::string_view path) -> Image& { return Owner().Child(path).Get<Image>(); };
  const auto label = [this](std::string_view path) -> Label& { return Owner().Child(path).Get<Label>(); };
  Songpro = image("SongPro/provalue");
  OtherValue = image("GameProgress/Image/OtherValue");
  SelfValue = image("GameProgress/Image/SelfValue");
  OtherImg = image("GameProgress/Image/Other");
  SelfImg = image("GameProgress/Image/Self");
  GameHpText = label("Hp/Hp_Bg/Hp_Text");
  SONGNAME = label("SongPro/provalue/songname");
  ScoreText = label("Score/Score_Text");
  ComBreakText = label("ComBreak/comtext");
  AccurText = label("Accur/accurtext");
  videoPlayer = VideoObj->GetInChildren<VideoPlayer>();
}

void GameDataUI::ListenToNotes() {
  NoteBus::AddListener(GameSceneEvent::NotePerfect, this, [this] { Judge(Verdict::Perfect); });
  NoteBus::AddListener(GameSceneEvent::NoteCool, this, [this] { Judge(Verdict::Cool); });
  NoteBus::AddListener(GameSceneEvent::NoteMiss, this, [this] { Judge(Verdict::Miss); });
  LaneBus::AddListener(GameSceneEvent::NoteShit, this, [this] { Judge(Verdict::GhostTap); });
  NoteBus::AddListener(GameSceneEvent::NoteOtherTrigger, this, [](NoteObj& note) {
    // First-round notes, which the chart has before the player's first note, leave the health
    // alone.
    if (!note.IsFirstRound) NowHp_Value = HealthAfterOpponentNote(NowHp_Value);
  });
}

void GameDataUI::ListenToStage() {
  FloatBus::AddListener(GameSceneEvent::HudFade, this,
                        [this](float alpha) { tween::Fade(Owner().Get<CanvasGroup>(), alpha, 0.7f); });
  SceneBus::AddListener(GameSceneEvent::ReactorBeep, this, [this] {
    // The way back is chained, because two fades at once would both set the mask's alpha.
    tween::Fade(*Mask, 0.4f, 0.1f).Then([this] { tween::Fade(*Mask, 0, 0.1f); });
  });
  FloatBus::AddListener(GameSceneEvent::RedToBlack, this, [this] { RedToBlack(); });
  SceneBus::AddListener(GameSceneEvent::FinaleOtherHead, this, [this] { AnimateOpponentIcon(); });
  VideoBus::AddListener(GameSceneEvent::PlayVideo, this,
                        [this](const Ref<VideoClip>& clip) { PlayVideo(clip); });
  SceneBus::AddListener(GameSceneEvent::PlayTalk, this, [this] { PlayTalk(); });
}

void GameDataUI::OnEnable() {
  initper = CurNoteNum = 0;
  const SaveData& state = SaveData::Instance();
  // With neither flag set, only the skip button moves down, and the banner masks and the other
  // frames stay as they are.
  if (!state.isAcceptProctol && !state.isAcceptProctolForAd)
    return MoveBelowBanner(Skipobj->Get<RectTransform>());
  BannerTopMask->SetActive(!state.IsBannerPosBottom);
  BannerBottomMask->SetActive(state.IsBannerPosBottom);
  // A banner at the bottom takes no room from the frames at the top.
  if (state.IsBannerPosBottom) return;
  for (const Handle<RectTransform>& frame : PosTopObj) MoveBelowBanner(*frame);
}

// The lane buttons share the screen's width, and reach down past its edge.
void GameDataUI::Start() {
  const float mult = CameraSetting::CameraMult;
  RectTransform& Btn_Par = Owner().Child("Note_Btn").Get<RectTransform>();
  const Vec2 at = Btn_Par.AnchoredPosition();
  // At a factor of 1 the row stays where it is. With a factor of 0.8, a height of 200 and y at
  // 100, it moves to 125 + 20 = 145.
  Btn_Par.SetAnchoredPosition({at.x, at.y / mult + Btn_Par.Size().y * (1 - mult) * 0.5f});

  // Counted in lane widths. The buttons land at -1.5, -0.5, 0.5 and 1.5 times 180, that is -270,
  // -90, 90 and 270, so together they fill the 720 units without gaps.
  float lane = -1.5f;
  float y = 0;  // The left button's, which all four share.
  for (const char* name : {"Left", "Down", "Up", "Right"}) {
    RectTransform& button = Btn_Par.Owner().Child(name).Get<RectTransform>();
    button.SetSize({kLaneWidth, button.Size().y + GameConfig::TouchBtn});
    button.SetOffsetMin({button.OffsetMin().x, -kLaneButtonDepth});
    // True only in the first pass. The height is read after the button's size and lower edge are
    // set, and the other buttons then take it over.
    if (lane < -1) y = button.AnchoredPosition().y;
    button.SetAnchoredPosition({kLaneWidth * lane++, y});
  }
}

void GameDataUI::BeginSong(const SongData& song) {
  // The display keeps its own copy, so the event's record need not outlive the call.
  song_ = std::make_shared<SongData>(song);
  SetUpIcons();
  SONGNAME->SetText(song.SongName);
  // Outside free mode this song begins behind a black mask.
  if (song.Id() == kLateIntroSong && !SaveData::Instance().IsFreeMode) Mask->SetColor(kBlack);
}

void GameDataUI::Update() {
  if (!song_) return;
  CheckSongEnd();
  CheckHealth();
  MoveHealthBar();
  CheckVideoEnd();
  // On a phone these keys are not read at all.
  if (!Service<platform::Device>().IsPhone()) ReadDeveloperKeys();
}

// The panels have answered the back key by now. A press that closed one must not pause again.
void GameDataUI::LateUpdate() {
  if (!song_) return;
  const bool isCovered = UIManager::Instance().ActiveCount() > 0;
  // The exchange stores this frame's state and yields the last one's, so a press counts only after
  // two frames in a row without a panel. If the press has just closed the pause panel, the old
  // state is still true and the press is ignored. The exchange must stay first in the condition,
  // or a false test before it would skip the update.
  const bool isFree = !std::exchange(wasCovered_, isCovered) && !isCovered && GameManager::IsPlay;
  if (isFree && Service<Input>().WentDown(kBackKey) && Service<platform::Device>().IsPhone()) PauseGameBtn();
}

void GameDataUI::Judge(Verdict verdict) {
  // Copies the counts before Count changes them, because the labels run from the old values to the
  // new ones.
  const Tally before = *this;
  Count(verdict);
  // Anything but a hit sets the combo back to 0.
  Combo_num = IsHit(verdict) ? Combo_num + 1 : 0;
  NowHp_Value = HealthAfter(verdict, NowHp_Value, song_->Difficulty);

  CountUp(*ScoreText, before.Score_Sum, Score_Sum);
  CountUp(*ComBreakText, before.ComBreakNum, ComBreakNum);
  const float accuracy = Accuracy(CurNoteNum);
  // `initper` takes the new accuracy at once, while the tween gets the old one as its start. The
  // next judgement therefore starts from this target, even if the label has not reached it yet.
  tween::Between(*this, std::exchange(initper, accuracy), accuracy, kCountSeconds,
                 [this](float value) { AccurText->SetText(PercentText(value, 0)); });
  // The first pop-up appears at a combo of 3.
  if (Combo_num < kShortestCombo) return;
  // Each further hit takes a pop-up from the pool, and ComboEffect gives it back when its fade is
  // over.
  UIPool::instance->ReleaseText(*Combo, *combotran, combotran->Position())
      .Get<ComboEffect>()
      .resplace(Combo_num);
}

void GameDataUI::PauseGameBtn() {
  // This object listens to the same event, and ShowPaused then swaps the two buttons.
  SceneBus::PostNotification(GameSceneEvent::GamePause, this);
  UIManager::Instance().ShowPanel(UIType::PAUSE, false);
}

void GameDataUI::ShowPaused(bool paused) {
  // `PauseOn` is the one that shows while the song runs.
  PauseOn->SetActive(!paused);
  PauseOff->SetActive(paused);
}

void GameDataUI::RedToBlack() {
  // The mask turns red in 0.1 s and then black over 2 s, and it stays black for all songs but one.
  // For that one the last step makes it transparent. The song is looked up only when both tweens
  // are done, so it must still be set then.
  tween::Tint(*Mask, kRed, 0.1f).Then([this] {
    tween::Tint(*Mask, kBlack, 2).Then([this] {
      if (song_->Id() == kSongWithoutBlackout) Mask->SetColor(kRed.WithAlpha(0));
    });
  });
}
