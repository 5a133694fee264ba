/*
 * Drives the progress bar, its label and the marker that rides on it. Update places the marker
 * from the bar's fill, so code that moves the bar need not touch it. WaitForStartAd runs a slow
 * tween on the panel and polls the ads from inside it.
 */
#include "menus/loading/BarPanel.h"

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "engine/core/Text.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/records/GameStrings.h"

namespace {

constexpr float kStartAdSeconds = 16;

// Without the ad layer there is nothing to wait for. When the start ad failed to load, a loaded interstitial
// ends the wait as well.
bool IsStartAdReady() {
  using namespace BrelvanTools;
  AdController* ads = AdController::Instance();
  AdmobManager* admob = AdmobManager::GetInstance();
  if (!ads || !admob) return true;
  return ads->IsAppOpenCanShow() ||
         (AppOpenAdController::Instance().isAppOpenLoadedFailedOnStart && admob->IsLoadInterstitial());
}

}  // namespace

void BarPanel::Describe(Schema<BarPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("bar", &BarPanel::bar);
  schema.Field("txt", &BarPanel::txt);
  schema.Field("initAmount", &BarPanel::initAmount);
  schema.Field("backObj", &BarPanel::backObj);
  schema.Field("Planeobj", &BarPanel::Planeobj);
}

void BarPanel::OnEnable() {
  bar->SetFillAmount(initAmount);
  txt->SetText(GameStrings::connectserver);
  backObj->SetActive(false);
  Planeobj->SetAnchoredPosition({0, 0});
}

void BarPanel::Update() {
  // A bar 600 wide and half filled puts the marker at 300.
  Planeobj->SetAnchoredPosition({bar->FillAmount() * RectTransform::Of(bar->Owner())->Size().x, 0});
}

void BarPanel::OnDisable() { Planeobj->SetAnchoredPosition({0, 0}); }

void BarPanel::ShowShare(float share) {
  txt->SetText(fmt::format("{}{}", GameStrings::loading, PercentText(share, 2)));
}

void BarPanel::StopBar() {
  // The label's tween belongs to the panel and the fill's to the bar, so both have to be killed.
  tween::Kill(*this);
  tween::Kill(*bar);
}

void BarPanel::WaitForStartAd(float share, std::function<void(bool)> then) {
  const auto finish = [this, then](bool ready) {
    // Ends the slow tween first; were it to run on, its own end would call finish a second time,
    // with false.
    StopBar();
    tween::Fill(*bar, 1, 0.03f)
        .OnUpdate([this] { ShowShare(bar->FillAmount()); })
        .Then(std::bind_front(then, ready));
  };
  const auto show = [this](float value) {
    ShowShare(value);
    bar->SetFillAmount(value);
  };
  const auto poll = [finish, waited = 0.f]() mutable {
    // Adds up frame times so that the ads are asked about once a second: with frames of 0.3 s, on
    // every fourth.
    if ((waited += Time::Delta()) < 1) return;
    waited = 0;
    if (IsStartAdReady()) finish(true);
  };
  tween::Between(*this, 0.f, share, kStartAdSeconds, show)
      .OnUpdate(poll)
      .Then(std::bind_front(finish, false));
}
