/*
 * Loads the app-open ad, keeps an expiry time for it and answers whether it could be shown, while
 * the base class does the requesting, holding and most of the logging. LoadAd starts on the main
 * thread; the base then calls OnHeld or OnLoadFailed on the delivering thread, which is why the
 * expiry and the failure flag are atomic. Loading and destroying also ask AdmobManager for the
 * banner.
 */
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"

#include <fmt/chrono.h>

#include "BrelvanTools/SDK/admob/AdmobID.h"
#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

// The two spaces after "with" in `loadedNothing` are intended.
constexpr FullScreenTexts kTexts{
    .destroying = "Destroying app open ad.",
    .loading = "Loading app open ad.",
    .failedToLoad = "App open ad failed to load an ad with error : ",
    .loadedNothing = "Unexpected error: App open ad load event fired with  null ad and null error.",
    .loaded = "App open ad loaded with response : ",
    .failedToOpen = "App open ad failed to open full screen content with error : ",
    .notReady = "App open ad is not ready yet.",
    .showing = "Showing app open ad.",
    .notifications = {.paid = "App open ad paid {0} {1}.",
                      .impression = "App open ad recorded an impression.",
                      .clicked = "App open ad was clicked.",
                      .opened = "App open ad full screen content opened.",
                      .closed = "App open ad full screen content closed."},
};

void ShowBanner() {
  if (AdmobManager* manager = AdmobManager::GetInstance()) manager->ShowBanner();
}

}  // namespace

AppOpenAdController& AppOpenAdController::Instance() {
  static AppOpenAdController instance;
  return instance;
}

// The base gets the unit id as a function, not a string, so the setting is read at each load.
AppOpenAdController::AppOpenAdController()
    : FullScreenAdController(kTexts, &AdmobID::appopenId_auto, &platform::MobileAds::LoadAppOpen) {}

void AppOpenAdController::Forget() {
  FullScreenAdController::Forget();
  // The clock's epoch lies in the past, so IsAdAvailable stays false until OnHeld sets a real
  // expiry.
  _expireTime = Clock::time_point();
  isAppOpenLoadedFailedOnStart = false;
}

void AppOpenAdController::LoadAd() {
  if (!CanRequestAds()) return;
  log::Info("App open ad start to load ad>>>>>>>>>>>>>>");
  if (HoldsAd()) DestroyAd();
  ShowBanner();
  Load();
}

bool AppOpenAdController::CanShowAd() {
  const bool can = HoldsShowableAd();
  log::Info("AppOpenAd CanShowAd(){}", can);
  return can;
}

void AppOpenAdController::DestroyAd() {
  DestroyHeld(texts.destroying);
  ShowBanner();
}

void AppOpenAdController::LogResponseInfo() { log::Info("{}", ResponseInfo()); }

bool AppOpenAdController::IsAdAvailable() {
  // Read once, so the logged expiry is the compared one even if a load result stores a new value
  // meanwhile.
  const Clock::time_point expiry = _expireTime;
  log::Info("admob open >>>>>>utcnow {:%m/%d/%Y %H:%M:%S} , _expireTime >>>>>>: {}",
            fmt::gmtime(Clock::to_time_t(Clock::now())), engine::DateTime::FromUtc(expiry).ToString());
  // An ad held since 10:00 is available at 13:59 and no longer at 14:00 exactly.
  return HoldsAd() && Clock::now() < expiry;
}

void AppOpenAdController::OnAppStateChanged(platform::AppState state) {
  log::Info("App State changed to : {}",
            state == platform::AppState::Foreground ? "Foreground" : "Background");
  if (state == platform::AppState::Foreground) ShowAd();
}

void AppOpenAdController::OnLoadFailed() { isAppOpenLoadedFailedOnStart = true; }

void AppOpenAdController::OnHeld() {
  // Counted on the wall clock from the ad's arrival, so setting the device's clock forward can end
  // the four hours early.
  _expireTime = Clock::now() + TIMEOUT;
  isShowing = false;
}

// No showing ever starts, so nothing closes.
void AppOpenAdController::OnClosed() {
  isShowing = false;
  // The base puts its call to OnClosed in place of the logging callback, so the text has to be
  // logged here.
  log::Info("{}", texts.notifications.closed);
}

}  // namespace BrelvanTools
