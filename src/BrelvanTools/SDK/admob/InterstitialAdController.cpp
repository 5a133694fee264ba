/*
 * Runs the interstitial through a repeating cycle of load, show and reload on top of the shared
 * full-screen base class, which receives the texts, the ad id and the SDK's load call from the
 * constructor. A request drops the held ad and starts a load; a rewarded show stores its
 * completion and then shows the ad. Closing ends the showing, answers the stored completion with
 * true and queues the next request. The isLoading flag keeps a second request from starting a load
 * beside the first.
 */
#include "BrelvanTools/SDK/admob/InterstitialAdController.h"

#include "BrelvanTools/SDK/admob/AdmobID.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "engine/core/Log.h"
#include "services/Loom.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

constexpr FullScreenTexts kTexts{
    .destroying = "Destroying interstitial ad.>>>>>>>>>>>>>>",
    .loading = "Loading interstitial ad.>>>>>>>>>>>>>>>>>>>>>S",
    .failedToLoad = "Interstitial ad failed to load an ad with error : ",
    .loadedNothing = "Unexpected error: Interstitial load event fired with null ad and null error.",
    .loaded = "Interstitial ad loaded with response : ",
    .failedToOpen = "Interstitial ad failed to open full screen content with error : ",
    .notReady = "Interstitial ad is not ready yet.",
    .showing = "Showing interstitial ad.",
    .notifications = {.paid = "Interstitial ad paid {0} {1}.",
                      .impression = "Interstitial ad recorded an impression.",
                      .clicked = "Interstitial ad was clicked.",
                      .opened = "Interstitial ad full screen content opened.",
                      .closed = "Interstitial ad full screen content closed."},
};

}  // namespace

InterstitialAdController& InterstitialAdController::Instance() {
  static InterstitialAdController instance;
  return instance;
}

InterstitialAdController::InterstitialAdController()
    : FullScreenAdController(kTexts, &AdmobID::interId_auto, &platform::MobileAds::LoadInterstitial) {}

void InterstitialAdController::RequestInterstitial() {
  if (!CanRequestAds() || isLoading) return;
  isShowing = false;
  // Set before LoadAd, so a further request made while it stands returns at the check above and
  // leaves the held ad alone.
  isLoading = true;
  LoadAd();
}

// Makes no check here: consent and a running load are checked in RequestInterstitial, so a direct
// caller must have settled both.
void InterstitialAdController::LoadAd() {
  DestroyHeld("admob interstitial destroy ad>>>>>>>>>>");
  Load();
}

void InterstitialAdController::DestroyAd() { DestroyHeld(texts.destroying); }

bool InterstitialAdController::CanShowAd() {
  const bool can = HoldsShowableAd();
  log::Info("admob Interstitial >>>>>>>>> canshow ad:{}", can);
  return can;
}

bool InterstitialAdController::IsLoadInterstitial() {
  const bool can = HoldsShowableAd();
  // An ad can be held and still not be showable. In that case false is logged instead of null, and
  // the request below may replace that ad.
  if (HoldsAd()) {
    log::Info("IsLoadInterstitial can show ad:{}", can);
  } else {
    log::Info("IsLoadInterstitial can show ad: is null");
  }
  if (can) {
    log::Info("admob interstitial loaded true>>>>>>>>>");
    return true;
  }
  log::Info("admob interstitial loaded false>>>>>>>>>");
  RequestInterstitial();
  return false;
}

void InterstitialAdController::ShowRewardedAdWithInterstitial(std::function<void(bool)> callback) {
  if (!CanShowAd()) return;
  // Stored before the show, because OnClosed looks for it when the ad closes. With no showable ad
  // the method has already returned, and the callback is dropped.
  StoreCompletion(std::move(callback));
  ShowAd();
}

void InterstitialAdController::ShowAd() { Show(); }

void InterstitialAdController::LogResponseInfo() { log::Info("{}", ResponseInfo()); }

void InterstitialAdController::delayCallReward() {
  log::Info("delay call interstitial 11111111111");
  if (const auto reward = TakeCompletion()) reward(true);
}

engine::Routine InterstitialAdController::callInterstialReward() {
  log::Info("call interstitial rewarding00000000000000");
  co_await engine::Seconds(0.25);
  log::Info("call interstitial rewarding .............");
  TakeCompletion();
}

void InterstitialAdController::OnHeld() {
  log::Info("Interstitial ad load and now has value>>>>>>>>>>>>>>>>>>>");
}

void InterstitialAdController::OnClosed() {
  isShowing = false;
  // Taking the completion removes it from the store before it is called, so a later close does not
  // answer it again.
  if (const auto reward = TakeCompletion()) {
    log::Info("Interstitial ad closed: the player earns the reward.");
    reward(true);
  }
  // The next load replaces this ad, so it waits for the next frame, when the notification has ended.
  Loom::QueueOnMainThread([] { Instance().RequestInterstitial(); });
  log::Info("{}", texts.notifications.closed);
}

}  // namespace BrelvanTools
