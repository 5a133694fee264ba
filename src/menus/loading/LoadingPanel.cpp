/*
 * Turns the icon on each update and hides the panel once the time shown passes TimeOut. Enabling
 * resets both the clock and the limit, so a ReshUITimeOut call lasts only when it follows the
 * enabling.
 */
#include "menus/loading/LoadingPanel.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void LoadingPanel::Describe(Schema<LoadingPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("loadIcon", &LoadingPanel::loadIcon);
  schema.Field("reconnectingText", &LoadingPanel::reconnectingText);
}

void LoadingPanel::OnEnable() {
  Start_Time = 0;
  TimeOut = kDefaultTimeOut;
  reconnectingText->Owner().SetActive(false);
}

void LoadingPanel::Update() {
  // Clockwise, as the icon is drawn.
  angle_ = std::fmod(angle_ - rotationSpeed * Time::Delta(), 360.f);
  if (loadIcon) loadIcon->Owner().SetLocalRotation({0, 0, angle_});
  if (TimeOut >= Start_Time) {
    Start_Time += Time::Delta();
  } else {
    UIManager::Instance().HidePanel(UIType::LOADINGPANEL, true);
  }
}

void LoadingPanel::StartAnimation() {
  reconnectingText->Owner().SetActive(true);
  // A second call while the dots run must not start another routine, as dots_ can hold only one
  // for StopAnimation to end.
  if (!std::exchange(isAnimating, true)) dots_ = StartRoutine(CountDots());
}

void LoadingPanel::StopAnimation() {
  reconnectingText->Owner().SetActive(false);
  StopRoutine(dots_);
  if (std::exchange(isAnimating, false)) reconnectingText->SetText(baseText);
}

Routine LoadingPanel::CountDots() {
  // The count goes 1, 2, 3, 0 and round again.
  for (int dots = 1;; dots = (dots + 1) % 4) {
    reconnectingText->SetText(std::string(baseText).append(dots, '.'));
    co_await Seconds(0.5);
  }
}
