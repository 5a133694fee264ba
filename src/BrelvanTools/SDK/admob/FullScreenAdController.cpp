/*
 * Carries a full-screen ad through loading, holding, showing and destroying, and calls the
 * format's virtual steps on the way. Load's result comes to Loaded, which wires the ad's
 * notifications before storing it where the main thread can find it.
 */
#include "BrelvanTools/SDK/admob/FullScreenAdController.h"

#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "engine/core/Log.h"

namespace BrelvanTools {

namespace log = engine::log;

void FullScreenAdController::Forget() {
  ad_.Take();
  TakeCompletion();
  isLoading = false;
  isShowing = false;
}

bool FullScreenAdController::HoldsShowableAd() const {
  // One Get serves both tests, so they concern the same ad even if another thread replaces it in
  // between.
  const auto ad = ad_.Get();
  return ad && ad->CanShowAd();
}

std::string FullScreenAdController::ResponseInfo() const {
  const auto ad = ad_.Get();
  return ad ? ad->ResponseInfo() : std::string();
}

bool FullScreenAdController::DestroyHeld(std::string_view text) {
  const auto ad = ad_.Take();
  if (!ad) return false;
  log::Info("{}", text);
  ad->Destroy();
  return true;
}

void FullScreenAdController::Load() {
  platform::MobileAds* ads = FindMobileAds();
  if (!ads) {
    // No result will come to clear a flag that the format set before calling.
    isLoading = false;
    return;
  }
  log::Info("{}", texts.loading);
  (ads->*load_)(unitId_(), [this](std::unique_ptr<platform::FullScreenAd> ad,
                                  std::optional<platform::AdError> error) { Loaded(std::move(ad), error); });
}

void FullScreenAdController::Show(std::function<void(double, const std::string&)> reward) {
  const auto ad = ad_.Get();
  if (!ad || !ad->CanShowAd()) return log::Error("{}", texts.notReady);
  OnShowing();
  // Set before the SDK's Show, because a close or a failure may clear it from another thread; set
  // afterwards, it could overwrite that.
  isShowing = true;
  log::Info("{}", texts.showing);
  ad->Show(std::move(reward));
}

void FullScreenAdController::StoreCompletion(std::function<void(bool)> completion) {
  const std::lock_guard lock(mutex_);
  completion_ = std::move(completion);
}

bool FullScreenAdController::HasCompletion() const {
  const std::lock_guard lock(mutex_);
  return completion_ != nullptr;
}

std::function<void(bool)> FullScreenAdController::TakeCompletion() {
  const std::lock_guard lock(mutex_);
  // Each completion is handed out once: of two threads, one gets it and the other an empty
  // function.
  return std::exchange(completion_, nullptr);
}

void FullScreenAdController::Loaded(std::unique_ptr<platform::FullScreenAd> ad,
                                    std::optional<platform::AdError> error) {
  // Cleared before the steps below, so that a format can start another load from them.
  isLoading = false;
  OnLoadResult();
  if (error) {
    log::Error("{}{}", texts.failedToLoad, error->message);
    return OnLoadFailed();
  }
  if (!ad) {
    log::Error("{}", texts.loadedNothing);
    return OnLoadFailed();
  }
  log::Info("{}{}", texts.loaded, ad->ResponseInfo());
  // The notifications are set before the ad is shared, and never changed after.
  LogNotifications(ad->notifications, texts.notifications);
  // Must follow LogNotifications, which fills the same slot.
  ad->notifications.closed = [this] { OnClosed(); };
  ad->notifications.failedToOpen = [this](const platform::AdError& openError) {
    isShowing = false;
    log::Error("{}{}", texts.failedToOpen, openError.message);
  };
  ad_.Replace(std::move(ad));
  OnHeld();
}

}  // namespace BrelvanTools
