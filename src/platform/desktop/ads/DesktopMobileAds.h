#pragma once

#include "platform/Settings.h"
#include "platform/ads/MobileAds.h"

namespace platform {

class SdkThread;
struct SampleFormat;

// The first ad network on a desktop: sample cards that load after `adLoadSeconds` of the frame clock, or
// fail as the settings say. Everything it reports comes on the SDK thread.
class DesktopMobileAds : public MobileAds {
 public:
  // Both must outlive it.
  DesktopMobileAds(const Settings& settings, SdkThread& thread) : settings_(settings), thread_(thread) {}

  void Initialize(std::function<void(std::vector<AdapterStatus>)> done) override;
  void OnAppStateChanged(std::function<void(AppState)> listener) override;

  // A slim strip that fits the room every screen of the game leaves at its bottom, the song screen's the
  // least: 84 units of the 720-wide screen, over the receptors of the shortest one.
  AdSize AnchoredAdaptiveBannerSize(int width) const override { return {width, kBannerHeight}; }
  // As a phone counts it: 160 dots to the inch make one pixel a unit.
  float DeviceScale() const override;

  void LoadInterstitial(const std::string& unitId, AdLoaded<FullScreenAd> done) override;
  void LoadRewarded(const std::string& unitId, AdLoaded<FullScreenAd> done) override;
  void LoadRewardedInterstitial(const std::string& unitId, AdLoaded<FullScreenAd> done) override;
  void LoadAppOpen(const std::string& unitId, AdLoaded<FullScreenAd> done) override;
  void LoadNativeOverlay(const std::string& unitId, AdLoaded<NativeOverlayAd> done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size) override;

  static constexpr int kBannerHeight = 40;

 private:
  void LoadFullScreen(const SampleFormat& format, SampleAd behaviour, const std::string& unitId,
                      AdLoaded<FullScreenAd> done);

  const Settings& settings_;
  SdkThread& thread_;
};

}  // namespace platform
