/*
 * Fits the rewarded interstitial to the shared full-screen base class, giving it the texts, the ad
 * id and the SDK's load call. LoadAd replaces the held ad, and ShowAd shows it with a handler that
 * logs the reward. Unlike the interstitial and rewarded controllers, it stores no completion and
 * does not reload on closing, so the caller has to ask for each new ad.
 */
#include "BrelvanTools/SDK/admob/RewardedInterstitialAdController.h"

#include "BrelvanTools/SDK/admob/AdmobID.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "engine/core/Log.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

constexpr FullScreenTexts kTexts{
    .destroying = "Destroying rewarded interstitial ad.",
    .loading = "Loading rewarded interstitial ad.",
    .failedToLoad = "Rewarded interstitial ad failed to load an ad with error : ",
    .loadedNothing = "Unexpected error: Rewarded interstitial load event fired with null ad and null error.",
    .loaded = "Rewarded interstitial ad loaded with response : ",
    .failedToOpen = "Rewarded interstitial ad failed to open full screen content with error : ",
    .notReady = "Rewarded interstitial ad is not ready yet.",
    .showing = "Showing rewarded interstitial ad.",
    .notifications = {.paid = "Rewarded interstitial ad paid {0} {1}.",
                      .impression = "Rewarded interstitial ad recorded an impression.",
                      .clicked = "Rewarded interstitial ad was clicked.",
                      .opened = "Rewarded interstitial ad full screen content opened.",
                      .closed = "Rewarded interstitial ad full screen content closed."},
};

}  // namespace

RewardedInterstitialAdController& RewardedInterstitialAdController::Instance() {
  static RewardedInterstitialAdController instance;
  return instance;
}

RewardedInterstitialAdController::RewardedInterstitialAdController()
    : FullScreenAdController(kTexts, &AdmobID::rewardInterId_auto,
                             &platform::MobileAds::LoadRewardedInterstitial) {}

void RewardedInterstitialAdController::LoadAd() {
  // Without consent the method stops here, before the held ad is destroyed.
  if (!CanRequestAds()) return;
  DestroyAd();
  Load();
}

void RewardedInterstitialAdController::DestroyAd() { DestroyHeld(texts.destroying); }

void RewardedInterstitialAdController::ShowAd() {
  // The handler captures nothing and changes no state, so the log line is the sole trace of a
  // granted reward.
  Show([](double amount, const std::string& type) {
    log::Info("Rewarded interstitial ad granted a reward: {0} {1}", amount, type);
  });
}

void RewardedInterstitialAdController::LogResponseInfo() { log::Info("{}", ResponseInfo()); }

// Ends the showing and queues no load; the next ad comes from another call to LoadAd.
void RewardedInterstitialAdController::OnClosed() {
  isShowing = false;
  log::Info("{}", texts.notifications.closed);
}

}  // namespace BrelvanTools
