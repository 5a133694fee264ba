#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "BrelvanTools/SDK/admob/HeldAd.h"
#include "platform/ads/MobileAds.h"

namespace BrelvanTools {

// The first ad network's native overlay of the first-run guide pages: loaded, rendered into the SDK's
// "medium" template at the bottom of the screen, shown in place of the banner, hidden and destroyed as the
// player pages through the guide.
//
// The SDK may deliver the load result on a thread of its own: the flags are atomic, and the held
// advertisement is guarded.
class NativeOverlayAdController {
 public:
  // Created on first use, on the main thread.
  static NativeOverlayAdController& Instance();

  NativeOverlayAdController(const NativeOverlayAdController&) = delete;
  NativeOverlayAdController& operator=(const NativeOverlayAdController&) = delete;

  // These are for the main thread.
  // Nothing while a load runs, or without consent; otherwise replaces the held advertisement with a new one.
  void LoadAd();
  void RenderAd();
  // Renders it first when needed, and hides the banner.
  void ShowAd();
  void HideAd();
  void DestroyAd();
  // Starts afresh, as when first used: nothing held, loading, rendered or shown. The SDK that the
  // advertisement came from is not told, because it is gone.
  void Forget();
  // The rendered template's height in pixels; 0 when none is held.
  float GetNativeOverlayHeight() const;

  // No flow of the game calls these three.
  bool IsAdRoaded() const { return isAdRoaded; }
  bool IsAdShowing() const { return isAdShowing; }
  void LogResponseInfo();

  std::atomic<bool> isRendered = false;
  // Loaded: the guide pages read it.
  std::atomic<bool> isAdRoaded = false;
  std::atomic<bool> isAdShowing = false;
  std::atomic<bool> isAdLoading = false;
  // The SDK's template. The SDK's load itself asks for any media shape, with the ad mark in the top right
  // corner.
  const std::string Style = "medium";

 private:
  NativeOverlayAdController() = default;

  void Loaded(std::unique_ptr<platform::NativeOverlayAd> ad, std::optional<platform::AdError> error);

  HeldAd<platform::NativeOverlayAd> _nativeOverlayAd;
};

}  // namespace BrelvanTools
