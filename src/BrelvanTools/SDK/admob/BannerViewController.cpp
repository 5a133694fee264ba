/*
 * Creates, loads, shows and destroys one banner view at a time. A request passes the checks for
 * its kind, then Load records the kind, drops the old view, creates one as wide as the safe area
 * and starts its load. The view belongs to the main thread, while the SDK's load callback sets the
 * atomic isBannerShow. DestroyAd leaves isBannerOrigin alone, because later default loads and
 * reloads choose the kind by it.
 */
#include "BrelvanTools/SDK/admob/BannerViewController.h"

#include "BrelvanTools/SDK/admob/AdNotificationLog.h"
#include "BrelvanTools/SDK/admob/AdmobID.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/scene/World.h"
#include "foundation/records/SaveData.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

constexpr NotificationTexts kTexts{.paid = "Banner view paid {0} {1}.",
                                   .impression = "Banner view recorded an impression.",
                                   .clicked = "Banner view was clicked.",
                                   .opened = "Banner view full screen content opened.",
                                   .closed = "Banner view full screen content closed."};

bool TermsAccepted() {
  const SaveData& state = SaveData::Instance();
  return state.isAcceptProctol || state.isAcceptProctolForAd;
}

}  // namespace

BannerViewController& BannerViewController::Instance() {
  static BannerViewController instance;
  return instance;
}

void BannerViewController::DefaultLoadAd() {
  if (!isBannerOrigin) return LoadAd();
  log::Info(">>>>>>>>>>>>Default load Origin banner ads<<<<<<<<<<<<<<<<");
  LoadAdOrigin();
}

void BannerViewController::LoadAd() {
  // The last test keeps a banner of the same kind. With an origin banner up, isBannerOrigin is
  // true, the test fails and the gated banner replaces it.
  if (!CanRequestAds() || !TermsAccepted() || (_bannerView && !isBannerOrigin)) return;
  Load(false, AdmobID::bannerId_auto(), "Loading banner ad.");
}

void BannerViewController::LoadAdOrigin() {
  if (!CanRequestAds() || (_bannerView && isBannerOrigin)) return;
  Load(true, AdmobID::bannerId_origin(), "Loading origin banner ad.");
}

void BannerViewController::Load(bool origin, const std::string& bannerid, std::string_view text) {
  isBannerOrigin = origin;
  DestroyAd();
  CreateBannerView(bannerid);
  // Still null where the device has no ad SDK.
  if (!_bannerView) return;
  log::Info("{}", text);
  // Asked for only after CreateBannerView has set the callbacks, so no result can arrive before
  // there is something to hear it.
  _bannerView->LoadAd();
}

void BannerViewController::ShowAd() {
  if (!CanRequestAds() || !_bannerView) return;
  log::Info("Showing banner view.");
  _bannerView->Show();
  isBannerShow = true;
}

void BannerViewController::HideBanner() {
  if (!isBannerShow || !_bannerView) return;
  _bannerView->Hide();
  isBannerShow = false;
}

void BannerViewController::CreateBannerView(const std::string& bannerid) {
  log::Info("Creating banner view.");
  // Load has emptied the slot already; this covers a direct call of this public method.
  if (_bannerView) DestroyAd();
  platform::MobileAds* ads = FindMobileAds();
  if (!ads) return;

  const engine::Screen& screen = engine::Service<engine::Screen>();
  const float safeWidth = screen.SafeArea().Size().x;
  // A safe area without width falls back to the full screen width.
  const float width = safeWidth > 0 ? safeWidth : screen.size.x;
  // The SDK is given the width in pixels divided by the device scale, and the cast drops the
  // fraction: 1080 pixels at scale 2.75 give 392.
  const platform::AdSize size = ads->AnchoredAdaptiveBannerSize(static_cast<int>(width / ads->DeviceScale()));

  _bannerView = ads->CreateBanner(bannerid, size);
  platform::BannerView& view = *_bannerView;
  // The SDK calls these on its own thread, and they touch nothing but the view that holds them and the flag.
  view.loaded = [this, &view] {
    log::Info("Banner view loaded an ad with response : {}", view.ResponseInfo());
    isBannerShow = true;
  };
  view.failedToLoad = [](const platform::AdError& error) {
    log::Error("Banner view failed to load an ad with error : {}", error.message);
  };
  LogNotifications(view.notifications, kTexts);
  log::Info("Banner view created.");
}

void BannerViewController::DestroyAd() {
  if (!_bannerView) return;
  log::Info("Destroying banner view.");
  // Destroy tells the SDK first, while the view object still exists; reset then frees it along
  // with its callbacks.
  _bannerView->Destroy();
  _bannerView.reset();
  isBannerShow = false;
}

void BannerViewController::Forget() {
  _bannerView.reset();
  isBannerShow = false;
  isBannerOrigin = false;
}

float BannerViewController::ReturnBannerHight() const {
  return _bannerView ? _bannerView->HeightInPixels() : 0;
}

void BannerViewController::ReloadBanner() {
  // Needed first, since both loads return early while a banner of their own kind is there. If
  // consent or the terms now refuse, no banner is left.
  DestroyAd();
  if (isBannerOrigin) {
    LoadAdOrigin();
  } else {
    LoadAd();
  }
}

void BannerViewController::LogResponseInfo() {
  if (_bannerView) log::Info("{}", _bannerView->ResponseInfo());
}

}  // namespace BrelvanTools
