/*
 * Turns each load request into a delayed report on the SdkThread that carries either a sample ad
 * or an error. The settings choose which, and an ad set to fail when shown still loads and takes
 * that failure with it. The full-screen formats differ only in their SampleFormat and setting, so
 * they share LoadFullScreen. Banners take another path: the view is returned at once and is given
 * the behaviour and delay itself.
 */
#include "platform/desktop/ads/DesktopMobileAds.h"

#include "engine/host/Screen.h"
#include "engine/scene/World.h"
#include "platform/desktop/ads/SampleBanner.h"
#include "platform/desktop/ads/SampleCards.h"
#include "platform/desktop/ads/SampleFullScreenAd.h"
#include "platform/desktop/ads/SampleNativeOverlay.h"
#include "platform/desktop/ads/SdkThread.h"

namespace platform {

using namespace engine;

namespace {

// The payment is in millionths of the currency unit, so 4200 is 0.0042. The two rewarding formats
// share one card and differ in name and payment.
const SampleFormat kInterstitial{.name = "interstitial", .card = "Interstitial", .paidMicros = 4200};
const SampleFormat kRewarded{.name = "rewarded", .card = "Rewarded", .paidMicros = 12500, .rewards = true};
const SampleFormat kRewardedInterstitial{
    .name = "rewarded interstitial", .card = "Rewarded", .paidMicros = 9000, .rewards = true};
const SampleFormat kAppOpen{.name = "app open", .card = "AppOpen", .paidMicros = 3100};

AdError NoFill() { return {3, "No fill: the sample ad is set to fail to load."}; }

}  // namespace

void DesktopMobileAds::Initialize(std::function<void(std::vector<AdapterStatus>)> done) {
  thread_.Report(0, [done = std::move(done)] { done({{.name = "DesktopSampleAds", .ready = true}}); });
}

void DesktopMobileAds::OnAppStateChanged(std::function<void(AppState)> listener) {
  thread_.OnAppState([listener = std::move(listener)](bool inBackground) {
    listener(inBackground ? AppState::Background : AppState::Foreground);
  });
}

// A screen of 320 dots to the inch gives 2, one of 96 gives 0.6.
float DesktopMobileAds::DeviceScale() const { return Service<Screen>().dotsPerInch / 160; }

void DesktopMobileAds::LoadInterstitial(const std::string& unitId, AdLoaded<FullScreenAd> done) {
  LoadFullScreen(kInterstitial, settings_.adInterstitial, unitId, std::move(done));
}

void DesktopMobileAds::LoadRewarded(const std::string& unitId, AdLoaded<FullScreenAd> done) {
  LoadFullScreen(kRewarded, settings_.adRewarded, unitId, std::move(done));
}

void DesktopMobileAds::LoadRewardedInterstitial(const std::string& unitId, AdLoaded<FullScreenAd> done) {
  // Follows the rewarded setting, as it has none of its own.
  LoadFullScreen(kRewardedInterstitial, settings_.adRewarded, unitId, std::move(done));
}

void DesktopMobileAds::LoadAppOpen(const std::string& unitId, AdLoaded<FullScreenAd> done) {
  LoadFullScreen(kAppOpen, settings_.adAppOpen, unitId, std::move(done));
}

// The behaviour is fixed when the load is asked for, not when it ends. The report holds copies of
// the format and the id and a reference to the thread, so it does not need this object, but the
// SdkThread must still be there.
void DesktopMobileAds::LoadFullScreen(const SampleFormat& format, SampleAd behaviour,
                                      const std::string& unitId, AdLoaded<FullScreenAd> done) {
  thread_.Report(
      settings_.adLoadSeconds, [&thread = thread_, format, behaviour, unitId, done = std::move(done)] {
        if (behaviour == SampleAd::FailsToLoad) return done(nullptr, NoFill());
        done(std::make_unique<SampleFullScreenAd>(format, unitId, behaviour == SampleAd::FailsToShow, thread),
             std::nullopt);
      });
}

void DesktopMobileAds::LoadNativeOverlay(const std::string& unitId, AdLoaded<NativeOverlayAd> done) {
  thread_.Report(settings_.adLoadSeconds, [&thread = thread_, behaviour = settings_.adNative, unitId,
                                           done = std::move(done)] {
    if (behaviour == SampleAd::FailsToLoad) return done(nullptr, NoFill());
    // As with full-screen ads, `done` gets an ad or an error, never both.
    done(std::make_unique<SampleNativeOverlay>(unitId, behaviour == SampleAd::FailsToShow, thread),
         std::nullopt);
  });
}

std::unique_ptr<BannerView> DesktopMobileAds::CreateBanner(const std::string& unitId, AdSize size) {
  // Goes from density-independent units to pixels and then to card units: a height of 40 at scale
  // 2 is 80 pixels, which at 1.6 pixels to the card unit makes 50.
  const float height = static_cast<float>(size.height) * DeviceScale() / PixelsPerCardUnit();
  return std::make_unique<SampleBanner>(unitId, height, settings_.adBanner, settings_.adLoadSeconds, thread_);
}

}  // namespace platform
