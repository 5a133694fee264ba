#include "menus/firstrun/GuideADSPanel.h"

#include <glm/geometric.hpp>

#include "BrelvanTools/SDK/admob/BannerViewController.h"
#include "BrelvanTools/SDK/admob/NativeOverlayAdController.h"
#include "engine/host/Screen.h"
#include "engine/io/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/AspectFitter.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"

namespace {

BrelvanTools::NativeOverlayAdController& Overlay() {
  return BrelvanTools::NativeOverlayAdController::Instance();
}

constexpr float kWidth = 720;
constexpr float kTabletInches = 7;
constexpr float kIndicatorY = 52;
constexpr float kBottomHeight = 467;
constexpr float kBottomAboveAd = 380;
constexpr float kFirstAdSeconds = 0.3f;

float FromPixels(float pixels) { return pixels * kWidth / Service<Screen>().size.x; }

float HalfHeight() { return FromPixels(Service<Screen>().size.y) / 2; }

}  // namespace

void GuideADSPanel::Describe(Schema<GuideADSPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("scrollRect", &GuideADSPanel::scrollRect);
  schema.Field("banners", &GuideADSPanel::banners);
  schema.Field("bottom", &GuideADSPanel::bottom);
  schema.Field("marks", &GuideADSPanel::marks);
  schema.Field("buttons", &GuideADSPanel::buttons);
  schema.Field("toggles", &GuideADSPanel::toggles);
  schema.Field("toggleRects", &GuideADSPanel::toggleRects);
  schema.Field("tempImg", &GuideADSPanel::tempImg);
  schema.Field("aspectRatios", &GuideADSPanel::aspectRatios);
  schema.Field("smallSps", &GuideADSPanel::smallSps);
  schema.Field("bigSps", &GuideADSPanel::bigSps);
  schema.Field("animTime", &GuideADSPanel::animTime);
  schema.Handler("OnNextClick", &GuideADSPanel::OnNextClick);
  schema.Handler("onTouchUp", &GuideADSPanel::onTouchUp);
}

bool GuideADSPanel::CheckIfTablet() {
  const Screen& screen = Service<Screen>();
  return glm::length(screen.size) / screen.dotsPerInch > kTabletInches;
}

bool GuideADSPanel::IsCanShowNativeOverlayAd() { return Overlay().isAdRoaded; }

float GuideADSPanel::GetNativeOverlayAdHeight() { return FromPixels(Overlay().GetNativeOverlayHeight()); }

void GuideADSPanel::ShowNativeOverlayAd() { Overlay().ShowAd(); }

void GuideADSPanel::HideNativeOverlayAd() { Overlay().HideAd(); }

void GuideADSPanel::RefreshUI() {
  StopAllRoutines();
  index = 0;
  countTime = 0;
  IsEndPage = false;
  aspectRatios->ratio = CheckIfTablet() ? 0.65f : 0.45f;
  // By the next frame the fitter has acted.
  After(0, [this] { LayOutPages(); });
  tween::Kill(*scrollRect);
  scrollRect->SetNormalizedPosition({0, 0});
  ShowControls();
}

void GuideADSPanel::LayOutPages() {
  const std::vector<Ref<Sprite>>& pictures = CheckIfTablet() ? bigSps : smallSps;
  tempImg->SetSprite(pictures.at(0));
  const Vec2 size = aspectRatios->Fit(RectTransform::Of(tempImg->Owner())->Size());
  for (int page = 0; page <= LastPage(); ++page) {
    banners[page]->SetSprite(pictures.at(page));
    RectTransform& banner = *RectTransform::Of(banners[page]->Owner());
    banner.SetSize(size);
    banner.SetAnchoredPosition({0, HalfHeight()});
    bottom.at(page)->SetAnchoredPosition({0, -HalfHeight()});
    marks.at(page)->SetSize({kWidth, size.y});
  }
}

void GuideADSPanel::Update() {
  // While it fades out, the banner that its end has shown must stay.
  if (HasEnded()) return;
  countTime += Time::Delta();
  if (index == 0 || index == LastPage()) {
    MakeRoomForAd((index > 0 || countTime > kFirstAdSeconds) && IsCanShowNativeOverlayAd());
  } else {
    HideNativeOverlayAd();
  }
  BrelvanTools::BannerViewController::Instance().HideBanner();
}

void GuideADSPanel::MakeRoomForAd(bool showing) {
  if (showing) ShowNativeOverlayAd();
  const float ad = showing ? GetNativeOverlayAdHeight() : 0;
  toggleRects->SetAnchoredPosition({0, showing ? ad + addHeight : kIndicatorY});
  bottom.at(index)->SetSize({kWidth, showing ? ad + kBottomAboveAd : kBottomHeight});
  bottom[index]->SetAnchoredPosition({0, -HalfHeight()});
}

void GuideADSPanel::OnNextClick(int idx) {
  if (HasEnded()) return;
  countTime = 0;
  if (idx == kNextPage) ++index;
  if (index > TouchMaxIndex) {
    SendAnalytics("GuidePanel_Touch", std::to_string(TouchMaxIndex + 1));
    TouchMaxIndex = index;
  }
  StopRoutine(showingControls_);
  StopRoutine(allowingBack_);
  HasEnded() ? End() : TurnPage(idx == kNextPage);
}

void GuideADSPanel::TurnPage(bool byButton) {
  if (index < LastPage()) {
    IsEndPage = false;
  } else if (!IsEndPage) {
    allowingBack_ = After(1.5, [this] { IsEndPage = true; });
  }
  ShowOnlyButton(byButton ? kNextPage : index);
  if (byButton) toggleRects->Owner().SetActive(false);
  showingControls_ = After(animTime, [this] { ShowControls(); });

  tween::Kill(*scrollRect);
  tween::Between(*scrollRect, scrollRect->NormalizedPosition().x, static_cast<float>(index) / LastPage(),
                 0.2f, [this](float x) {
                   scrollRect->SetNormalizedPosition({x, 0});
                 });

  if (index > 0 && index < LastPage()) HideNativeOverlayAd();
  if (index == 1 && !(nativeadLoadFlag && IsCanShowNativeOverlayAd())) {
    nativeadLoadFlag = true;
    Overlay().LoadAd();
  }
}

void GuideADSPanel::ShowOnlyButton(int page) {
  for (int each = 0; each <= LastPage(); ++each) buttons.at(each)->SetActive(each == page);
}

void GuideADSPanel::ShowControls() {
  ShowOnlyButton(index);
  toggleRects->Owner().SetActive(true);
  toggleRects->SetAnchoredPosition({0, kIndicatorY});
  for (int page = 0; page <= LastPage(); ++page) toggles.at(page)->SetOn(page == index);
}

void GuideADSPanel::onTouchUp() {
  if (HasEnded()) return;
  const float pagesAway = scrollRect->NormalizedPosition().x * LastPage() - index;
  if (std::abs(pagesAway) / LastPage() < 0.01f) return;
  if (std::abs(pagesAway) > slideThreshold)
    index = std::clamp(index + (pagesAway > 0 ? 1 : -1), 0, LastPage());
  OnNextClick(index);
}

void GuideADSPanel::CompleEndPage() {
  if (std::exchange(IsEndPage, false)) OnNextClick(kNextPage);
}

void GuideADSPanel::End() {
  HideNativeOverlayAd();
  Overlay().DestroyAd();
  UIManager::Instance().HidePanel(UIType::GUIDEADS, true);
  BrelvanTools::BannerViewController::Instance().ShowAd();
  CompleStartEvent();
}

void GuideADSPanel::CompleStartEvent() {
  // Not through the proxy: it belongs to this device, and not in the cloud copy.
  Preferences& preferences = Service<Preferences>();
  preferences.SetInt("GuideADSPanel", 1);
  preferences.Save();
  if (!SaveData::Instance().isAcceptProctol) UIManager::Instance().ShowPanel(UIType::TutorialPanel, false);
}
