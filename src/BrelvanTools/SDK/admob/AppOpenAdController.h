#pragma once

#include <chrono>

#include "BrelvanTools/SDK/admob/FullScreenAdController.h"

namespace BrelvanTools {

// The first ad network's app-open (start) advertisement. It is loaded once a run and polled for readiness by
// the splash and the loading screen, which only end their wait with it: it is never shown.
class AppOpenAdController : public FullScreenAdController {
 public:
  using Clock = std::chrono::system_clock;

  // Created on first use, on the main thread.
  static AppOpenAdController& Instance();

  // These are for the main thread.
  // When ads may be requested: replaces the held one, shows the banner and loads a new one.
  void LoadAd();
  bool CanShowAd();
  // Shows nothing.
  void ShowAd() {}
  // Ends with AdmobManager::ShowBanner, whether one was held or not.
  void DestroyAd();
  void LogResponseInfo();

  // No flow of the game calls these three.
  // One is held, and it has not expired.
  bool IsAdAvailable();
  // Shows it, which is nothing, when the application comes to the foreground.
  void OnAppStateChanged(platform::AppState state);
  bool IsAppOpenLoadedFailedOnStart() const { return isAppOpenLoadedFailedOnStart; }

  const Clock::duration TIMEOUT = std::chrono::hours(4);
  // The load time of the held ad and TIMEOUT.
  std::atomic<Clock::time_point> _expireTime = Clock::time_point();
  // A load failed: set for the rest of the run. The splash and the loading screen then take a loaded
  // interstitial for a ready start advertisement.
  std::atomic<bool> isAppOpenLoadedFailedOnStart = false;

  // Also forgets the expiry and a failed load.
  void Forget() override;

 private:
  AppOpenAdController();

  void OnLoadFailed() override;
  void OnHeld() override;
  void OnClosed() override;
};

}  // namespace BrelvanTools
