/*
 * Offers the rewarded ad and reports whether the viewer earned the reward. The base class gets the
 * texts, the ad id and the SDK's load call, and calls back through the On... overrides. During a
 * showing the SDK's reward handler sets isRewarded; OnClosed then passes that flag to the stored
 * completion and queues a request for the next ad. The flag must be cleared between showings, or
 * an earlier reward would count again.
 */
#include "BrelvanTools/SDK/admob/RewardedAdController.h"

#include "BrelvanTools/SDK/admob/AdmobID.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "engine/core/Log.h"
#include "services/Loom.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

constexpr FullScreenTexts kTexts{
    .destroying = "Destroying rewarded ad.",
    .loading = "Loading rewarded ad.",
    .failedToLoad = "Rewarded ad failed to load an ad with error : ",
    .loadedNothing = "Unexpected error: Rewarded load event fired with null ad and null error.",
    .loaded = "Rewarded ad loaded with response : ",
    .failedToOpen = "Rewarded ad failed to open full screen content with error : ",
    .notReady = "Rewarded ad is not ready yet.",
    .showing = "Showing rewarded ad.>>>>>>>>>>>>>>>>>>",
    .notifications = {.paid = "Rewarded ad paid {0} {1}.",
                      .impression = "Rewarded ad recorded an impression.",
                      .clicked = "Rewarded ad was clicked.",
                      .opened = "Rewarded ad full screen content opened.",
                      .closed = "Rewarded ad full screen content closed."},
};

}  // namespace

RewardedAdController& RewardedAdController::Instance() {
  static RewardedAdController instance;
  return instance;
}

RewardedAdController::RewardedAdController()
    : FullScreenAdController(kTexts, &AdmobID::rewardId_auto, &platform::MobileAds::LoadRewarded) {}

void RewardedAdController::Forget() {
  FullScreenAdController::Forget();
  isRewarded = false;
}

void RewardedAdController::RequestRewardedAd() {
  if (isLoading || !CanRequestAds()) return;
  isLoading = true;
  LoadAd();
}

void RewardedAdController::LoadAd() {
  // Checked before DestroyAd, so a call without consent leaves the held ad in place.
  if (!CanRequestAds()) return;
  DestroyAd();
  Load();
}

void RewardedAdController::DestroyAd() { DestroyHeld(texts.destroying); }

bool RewardedAdController::IsRewardAdsRecievedAndLoad() {
  if (HoldsShowableAd()) {
    log::Info("admob reward is recieved>>>>>true");
    return true;
  }
  log::Info("admob reward is recieved>>>>>false");
  LoadAd();
  return false;
}

bool RewardedAdController::IsRewardAdsRecieved() {
  const bool can = HoldsShowableAd();
  log::Info("admob reward is recieved>>>>>{}", can);
  return can;
}

bool RewardedAdController::ShowRewardedAd(std::function<void(bool)> callback) {
  // Returns before storing, so a refused callback is not kept and a completion stored earlier is
  // not overwritten.
  if (!HoldsShowableAd()) return false;
  StoreCompletion(std::move(callback));
  ShowAd();
  return true;
}

void RewardedAdController::ShowAd() {
  // The handler only records the reward. The callback waits for OnClosed, so the caller hears one
  // outcome, after the ad has gone.
  Show([this](double amount, const std::string& type) {
    log::Info("Rewarded ad granted a reward: {0} {1}", amount, type);
    isRewarded = true;
  });
}

void RewardedAdController::LogResponseInfo() { log::Info("{}", ResponseInfo()); }

engine::Routine RewardedAdController::callRewardFun() {
  co_await engine::Seconds(0.25);
  // The flag is read after the wait, so a reward granted within those 0.25 s still counts.
  if (const auto reward = TakeCompletion()) reward(isRewarded);
}

void RewardedAdController::OnLoadResult() { isShowing = false; }

// Without this, a first video watched to the end would leave true behind, and a second one closed
// early would report true as well.
void RewardedAdController::OnShowing() { isRewarded = false; }

void RewardedAdController::OnClosed() {
  isShowing = false;
  log::Info("{}", texts.notifications.closed);
  log::Info("admob reward on rewarded : {}", isRewarded.load());
  // RequestRewardedAd returns while this is true, so it must be false before the request queued
  // below runs.
  isLoading = false;
  // Answered before the next request is queued, while isRewarded still belongs to the showing that
  // has just closed.
  if (const auto reward = TakeCompletion()) reward(isRewarded);
  // The next load replaces this ad, so it waits for the next frame, when the notification has ended.
  Loom::QueueOnMainThread([] { Instance().RequestRewardedAd(); });
}

}  // namespace BrelvanTools
