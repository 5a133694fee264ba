#include "menus/settings/CalibratePanel.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"

namespace {

constexpr int kMostMs = 200;
// The hold speed: milliseconds a frame.
constexpr int kHoldStep = 2;
// Units of the track to a millisecond of offset: 80 at the most.
constexpr float kMsPerUnit = 2.5f;
constexpr float kLongTouchSeconds = 0.5f;
constexpr float kStepSeconds = 0.5f;

// The line crosses the middle of its track one second into each fall, where the test sound ticks.
constexpr float kLineTop = 200;
constexpr float kFallSeconds = 2;
constexpr int kFallsPerSound = 4;
constexpr Color kBlue{0, 0, 1, 1};

constexpr float kGreenShowSeconds = 1;
constexpr float kGreenFadeSeconds = 0.5f;

int& Offset() { return SaveData::Instance().caliBrateValue; }

void PlayTestSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(MusicName::soundTest, true, true);
}

}  // namespace

void CalibratePanel::Describe(Schema<CalibratePanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("valueTxt", &CalibratePanel::valueTxt);
  schema.Field("bar", &CalibratePanel::bar);
  schema.Field("line1RcTrans", &CalibratePanel::line1RcTrans);
  schema.Field("lineImg", &CalibratePanel::lineImg);
  schema.Field("greenLineRcTrans", &CalibratePanel::greenLineRcTrans);
  schema.Field("greenLineGroup", &CalibratePanel::greenLineGroup);
  schema.Handler("onChangeDown", &CalibratePanel::onChangeDown);
  schema.Handler("onChangeUp", &CalibratePanel::onChangeUp);
  schema.Handler("onChangeLongTouch", &CalibratePanel::onChangeLongTouch);
  schema.Handler("onTouchArea", &CalibratePanel::onTouchArea);
  schema.Handler("onResetBtn", &CalibratePanel::onResetBtn);
  schema.Handler("onClose", &CalibratePanel::onClose);
}

void CalibratePanel::OnEnable() {
  // The tick must be heard alone.
  if (AudioManager::Instance) AudioManager::Instance->StopBGM();
  ShowValue(Offset());
  PlayTestSound();
  PlaceBar(Offset());
  dropTimes = 0;
  Fall();
}

void CalibratePanel::Fall() {
  line1RcTrans->SetAnchoredPosition({0, kLineTop});
  lineImg->SetColor(kWhite);
  // At an even pace, so that half the fall takes half the time.
  fall_ = tween::Slide(*line1RcTrans, Vec2(0, -kLineTop), kFallSeconds)
              .Eased(Ease::Linear)
              .Loops(kForever)
              .OnLoop([this] { EndFall(); });
}

void CalibratePanel::EndFall() {
  if (++dropTimes < kFallsPerSound) return lineImg->SetColor(kWhite);
  // A fresh start every few falls keeps the tick from drifting away from the line.
  lineImg->SetColor(kBlue);
  dropTimes = 0;
  PlayTestSound();
}

void CalibratePanel::OnDisable() {
  fall_.Kill();
  StopAllRoutines();
  isLongTouch = isTouchDown = false;
  if (!AudioManager::Instance) return;
  AudioManager::Instance->StopSound(MusicName::soundTest);
  // Only when the music switch is on.
  AudioManager::Instance->PlayBGM();
}

void CalibratePanel::onTouchArea() {
  green_.Complete();
  greenLineRcTrans->SetAnchoredPosition({0, line1RcTrans->AnchoredPosition().y});
  greenLineGroup->SetAlpha(1);
  green_ = tween::Fade(*greenLineGroup, 0, kGreenFadeSeconds).Delay(kGreenShowSeconds);
}

void CalibratePanel::onChangeDown(bool isAdd) {
  isTouchDown = true;
  isValueAdd = isAdd;
  After(kLongTouchSeconds, [this] {
    if (isTouchDown) isLongTouch = true;
  });
  StepOnce(isAdd, true);
}

void CalibratePanel::onChangeLongTouch(bool isAdd) { StepOnce(isAdd, false); }

void CalibratePanel::StepOnce(bool isAdd, bool moveBar) {
  int& offset = Offset();
  const int from = offset;
  if (isAdd && offset < kMostMs) ++offset;
  if (!isAdd && offset >= -kMostMs + 1) --offset;
  tween::Kill(*valueTxt);
  tween::Between(*valueTxt, from, offset, kStepSeconds, [this, moveBar](int value) {
    ShowValue(value);
    if (moveBar) PlaceBar(value);
  });
}

void CalibratePanel::Update() {
  if (!isLongTouch) return;
  int& offset = Offset();
  offset = isValueAdd ? std::min(offset + kHoldStep, kMostMs) : std::max(offset - kHoldStep, -kMostMs);
  // The fast change takes over from the step's animation.
  tween::Kill(*valueTxt);
  PlaceBar(offset);
  ShowValue(offset);
}

void CalibratePanel::onChangeUp() {
  isLongTouch = isTouchDown = false;
  // A release within half a second never starts the fast change.
  StopAllRoutines();
}

void CalibratePanel::onResetBtn() {
  PlayInterfaceSound(MusicName::scrollMenu);
  tween::Kill(*valueTxt);
  Offset() = 0;
  ShowValue(0);
  PlaceBar(0);
}

void CalibratePanel::onClose() {
  PlayInterfaceSound(MusicName::scrollMenu);
  DataManager::SaveGameDataToJson();
  UIManager::Instance().HidePanel(UIType::CALIBRATE, true);
}

void CalibratePanel::ShowValue(int value) const { valueTxt->SetText(std::to_string(value)); }

void CalibratePanel::PlaceBar(int value) const {
  bar->SetAnchoredPosition({0, -static_cast<float>(value) / kMsPerUnit});
}
