#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/MobileAds.h"

namespace BrelvanTools {

// The first ad network's adaptive banner at the bottom of the screen. It comes in two kinds: the origin
// banner, which needs no terms acceptance, and the terms-gated one; a request of the other kind replaces the
// banner, a request of the same kind keeps it.
class BannerViewController {
 public:
  // Created on first use, on the main thread.
  static BannerViewController& Instance();

  BannerViewController(const BannerViewController&) = delete;
  BannerViewController& operator=(const BannerViewController&) = delete;

  // These are for the main thread.
  // An origin load once SetIsBannerOrigin has been called, otherwise a gated one.
  void DefaultLoadAd();
  // Nothing without consent or before the terms are accepted, or while a gated banner is there.
  void LoadAd();
  // Nothing without consent, or while an origin banner is there.
  void LoadAdOrigin();
  void SetIsBannerOrigin() { isBannerOrigin = true; }
  void ShowAd();
  void HideBanner();
  void CreateBannerView(const std::string& bannerid);
  void DestroyAd();
  // Starts afresh, as when first used: no banner, shown or not, of either kind. The SDK that the banner came
  // from is not told, because it is gone.
  void Forget();

  // No flow of the game calls these five.
  bool IsBannerLoaded() const { return _bannerView != nullptr; }
  bool IsBannerShow() const { return isBannerShow; }
  // In pixels; 0 without a banner.
  float ReturnBannerHight() const;
  void ReloadBanner();
  void LogResponseInfo();

  // Shown: set on the SDK's thread when a banner has loaded.
  std::atomic<bool> isBannerShow = false;
  // The banner is, or is to be, the origin one. Once set it stays set for every later default load.
  bool isBannerOrigin = false;

 private:
  BannerViewController() = default;

  // Replaces the banner with a new one of that kind, and loads it.
  void Load(bool origin, const std::string& bannerid, std::string_view text);

  std::unique_ptr<platform::BannerView> _bannerView;
};

}  // namespace BrelvanTools
