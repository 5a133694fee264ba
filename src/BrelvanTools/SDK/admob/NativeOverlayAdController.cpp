/*
 * Takes one native overlay ad from load through render, show and hide to destruction, with four
 * atomic flags recording how far it has come. LoadAd clears away the old ad and asks the SDK for a
 * new one; Loaded receives the result, possibly on another thread, and puts the ad into the
 * guarded holder. The other methods fetch the ad from that holder and do nothing to it when there
 * is none. Rendering must come before showing, so ShowAd renders on demand.
 */
#include "BrelvanTools/SDK/admob/NativeOverlayAdController.h"

#include "BrelvanTools/SDK/admob/AdNotificationLog.h"
#include "BrelvanTools/SDK/admob/AdmobID.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "BrelvanTools/SDK/admob/BannerViewController.h"
#include "engine/core/Log.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

constexpr NotificationTexts kTexts{.paid = "Native Overlay ad paid {0} {1}.",
                                   .impression = "Native Overlay ad recorded an impression.",
                                   .clicked = "Native Overlay ad was clicked.",
                                   .opened = "Native Overlay ad full screen content opened.",
                                   .closed = "Native Overlay ad full screen content closed."};

}  // namespace

NativeOverlayAdController& NativeOverlayAdController::Instance() {
  static NativeOverlayAdController instance;
  return instance;
}

void NativeOverlayAdController::LoadAd() {
  // Like every other format, it asks for no ad before the player has allowed ads.
  if (isAdLoading || !CanRequestAds()) return;
  // The old ad goes before the SDK is looked up, so without an SDK the method ends with nothing
  // held and isAdLoading still false, and a later call can try again.
  if (_nativeOverlayAd.Get()) DestroyAd();
  platform::MobileAds* ads = FindMobileAds();
  if (!ads) return;
  log::Info("Loading native overlay ad.");
  // Set before the SDK is called, because Loaded clears it, perhaps from another thread. Set
  // afterwards, it could overwrite that result and block further loads.
  isAdLoading = true;
  ads->LoadNativeOverlay(AdmobID::nativeId_auto(),
                         [this](std::unique_ptr<platform::NativeOverlayAd> ad,
                                std::optional<platform::AdError> error) { Loaded(std::move(ad), error); });
}

void NativeOverlayAdController::RenderAd() {
  // This shared pointer keeps the ad object alive through the calls below, even if a load result
  // replaces it in the holder meanwhile.
  const auto ad = _nativeOverlayAd.Get();
  if (!ad) return;
  log::Info("Rendering Native Overlay ad.");
  ad->RenderTemplate(Style);
  isRendered = true;
  log::Info("_nativeOverlayAd.GetTemplateHeightInPixels{}", ad->TemplateHeightInPixels());
}

void NativeOverlayAdController::ShowAd() {
  if (isAdShowing) return;
  const auto ad = _nativeOverlayAd.Get();
  if (!ad) return log::Info("Showing Native Overlay ad error while ad is null.");
  // A hidden ad keeps isRendered, so showing it again skips this step; a newly loaded one has it
  // false and is rendered here.
  if (!isRendered) RenderAd();
  log::Info("Showing Native Overlay ad.");
  ad->Show();
  isAdShowing = true;
  // The banner gives way to the overlay.
  BannerViewController::Instance().HideBanner();
}

void NativeOverlayAdController::HideAd() {
  const auto ad = _nativeOverlayAd.Get();
  if (!isAdShowing || !ad || !isRendered) return;
  log::Info("Hiding Native Overlay ad now.");
  ad->Hide();
  isAdShowing = false;
}

void NativeOverlayAdController::Forget() {
  // The pointer is dropped without Hide or Destroy, unlike in DestroyAd, since the SDK behind it
  // is gone.
  _nativeOverlayAd.Take();
  isRendered = false;
  isAdRoaded = false;
  isAdShowing = false;
  isAdLoading = false;
}

void NativeOverlayAdController::DestroyAd() {
  isAdRoaded = false;
  isAdShowing = false;
  // Emptying the holder first means that a later Get finds null while this method finishes with
  // the ad outside the lock. isAdLoading is left alone, so a load under way still delivers.
  const auto ad = _nativeOverlayAd.Take();
  if (!ad) return;
  log::Info("Destroying Native Overlay ad.");
  if (isRendered) ad->Hide();
  isRendered = false;
  ad->Destroy();
}

float NativeOverlayAdController::GetNativeOverlayHeight() const {
  const auto ad = _nativeOverlayAd.Get();
  return ad ? ad->TemplateHeightInPixels() : 0;
}

void NativeOverlayAdController::LogResponseInfo() {
  if (const auto ad = _nativeOverlayAd.Get()) log::Info("{}", ad->ResponseInfo());
}

void NativeOverlayAdController::Loaded(std::unique_ptr<platform::NativeOverlayAd> ad,
                                       std::optional<platform::AdError> error) {
  // Cleared before the result is examined, so a failed or empty load does not block the next
  // LoadAd.
  isAdLoading = false;
  if (error) return log::Error("Native Overlay ad failed to load an ad with error : {}", error->message);
  if (!ad) {
    return log::Error("Unexpected error: Native Overlay ad load event fired with  null ad and null error.");
  }
  log::Info("Native Overlay ad loaded with response : {}", ad->ResponseInfo());
  isAdShowing = false;
  // Reset before the new ad is shared, so that ShowAd does not mistake its predecessor's rendering
  // for its own.
  isRendered = false;
  // The notifications are set before the advertisement is shared, and never changed after.
  LogNotifications(ad->notifications, kTexts);
  _nativeOverlayAd.Replace(std::move(ad));
  // Held before it is announced, so that whoever reads the flag finds it.
  isAdRoaded = true;
}

}  // namespace BrelvanTools
