#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The first ad network's SDK and its consent SDK, as the game's ad controllers use them. Every completion
// and notification may arrive on a thread of the SDK's own; the calls themselves come from the main thread.

struct AdError {
  int code = 0;
  std::string message;
};

// What a shown or loaded ad tells of itself. Set them before the ad is shown; they are not changed after.
struct AdNotifications {
  // The revenue of one impression, in millionths of the currency.
  std::function<void(std::int64_t valueMicros, const std::string& currencyCode)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToOpen;
};

// A loaded interstitial, rewarded or app-open ad.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShowAd() const = 0;
  // `reward` is called, for a rewarded ad, when the viewer has earned the reward.
  virtual void Show(std::function<void(double amount, const std::string& type)> reward = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  AdNotifications notifications;
};

struct AdSize {
  int width = 0;
  int height = 0;
};

// A banner at the bottom of the screen. It shows itself once it has loaded.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float HeightInPixels() const = 0;
  virtual std::string ResponseInfo() const = 0;

  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  AdNotifications notifications;
};

// A native ad drawn by the SDK in a template of its own, at the bottom of the screen.
class NativeOverlayAd {
 public:
  virtual ~NativeOverlayAd() = default;

  // `style` names the SDK's template, such as "medium".
  virtual void RenderTemplate(const std::string& style) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float TemplateHeightInPixels() const = 0;
  virtual std::string ResponseInfo() const = 0;

  AdNotifications notifications;
};

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

enum class AppState { Foreground, Background };

// Exactly one of the two is set, unless the SDK misbehaves.
template <class Ad>
using AdLoaded = std::function<void(std::unique_ptr<Ad> ad, std::optional<AdError> error)>;

class MobileAds {
 public:
  virtual ~MobileAds() = default;

  virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> done) = 0;
  virtual void OnAppStateChanged(std::function<void(AppState)> listener) = 0;

  // For a portrait screen; `width` in device-independent units.
  virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
  // Pixels per device-independent unit.
  virtual float DeviceScale() const = 0;

  virtual void LoadInterstitial(const std::string& unitId, AdLoaded<FullScreenAd> done) = 0;
  virtual void LoadRewarded(const std::string& unitId, AdLoaded<FullScreenAd> done) = 0;
  virtual void LoadRewardedInterstitial(const std::string& unitId, AdLoaded<FullScreenAd> done) = 0;
  virtual void LoadAppOpen(const std::string& unitId, AdLoaded<FullScreenAd> done) = 0;
  // The options ask for any media shape, with the ad mark in the top right corner.
  virtual void LoadNativeOverlay(const std::string& unitId, AdLoaded<NativeOverlayAd> done) = 0;
  // At the bottom of the screen.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size) = 0;
};

// Whether the player lets ads be requested, as far as the law asks for it.
class ConsentInformation {
 public:
  virtual ~ConsentInformation() = default;

  virtual void Update(bool underAgeOfConsent, std::function<void(std::optional<AdError>)> done) = 0;
  // Calls `dismissed` at once when no form is required.
  virtual void LoadAndShowFormIfRequired(std::function<void(std::optional<AdError>)> dismissed) = 0;
  // The answer of the last update, or of an earlier run until then. Any thread.
  virtual bool CanRequestAds() const = 0;
};

}  // namespace platform
