#pragma once

#include <functional>
#include <optional>

#include "BrelvanTools/SDK/Singleton.h"
#include "platform/ads/MobileAds.h"

namespace BrelvanTools {

// Drives the first ad network: asks for consent, starts the ad SDK once, preloads every format once, and
// offers the entries that the facade and the screens call. The formats themselves are the controllers beside
// it. A component of the SDK root; its entries are for the main thread.
class AdmobManager : public Singleton<AdmobManager> {
 public:
  // Consent and start. Called once by the SDK root.
  void Init() override;
  // Starts the ad SDK once; later calls go to ToAdmobPreloadAds.
  void initAdmob();
  // The preload, when ads may be requested. Called when the player accepts the terms.
  void ToAdmobPreloadAds();
  // At most once a run: the interstitial, the rewarded ad, the native overlay while the guide pages were
  // never finished, and the app-open ad, which shows the banner.
  void AdmobPreloadAds();

  void RequestInterstitial();
  void RequestRewardedAd();
  // Whether an interstitial can be shown; when not, it asks for one.
  bool IsLoadInterstitial();
  void ShowRewardedAdWithInterstitial(std::function<void(bool)> callback);
  // Whether a rewarded ad can be shown; when not, it loads one.
  bool IsAdRewardReceive();
  bool ShowRewardedAd(std::function<void(bool)> callback);
  // True, showing nothing: this game shows no interstitial.
  bool ShowInterstitial() { return true; }

  // The banner: shows it and posts GameEvent::BannerShow, so that the screens make room for it.
  void ShowBanner();
  // RequestBanner after so many seconds of game time.
  void DelayRequestBanner(float delayTime);
  // Once the terms are accepted: loads the banner and posts GameEvent::BannerShow at once.
  void RequestBanner();
  // Heard from the ad SDK on any thread; it only logs.
  static void OnAppStateChanged(platform::AppState state);

  // No flow of the game calls these two.
  bool IsBannerLoaded();
  float ReturnBannerHight();

  bool isInit = false;
  bool isAdmobInit = false;
  bool isAdsPreloaded = false;

 private:
  // These two arrive on whichever thread the consent SDK and the ad SDK choose.
  static void OnConsentInfoUpdated(std::optional<platform::AdError> consentError);
  static void OnAdmobStarted(std::vector<platform::AdapterStatus> adapters);
};

}  // namespace BrelvanTools
