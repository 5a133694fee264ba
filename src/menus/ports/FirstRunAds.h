#pragma once

#include "services/Engine.h"

// What the consent panel and the guide ask of the ad layer. The application provides it as a service.
class FirstRunAds {
 public:
  // Does nothing when there is no such service.
  static void Call(void (FirstRunAds::*operation)()) {
    if (auto* ads = World::FindService<FirstRunAds>()) (ads->*operation)();
  }

  virtual ~FirstRunAds() = default;

  // The terms have just been accepted.
  virtual void Preload() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadOverlay() = 0;
  virtual void ShowOverlay() = 0;
  virtual void HideOverlay() = 0;
  virtual void DestroyOverlay() = 0;
  virtual bool IsOverlayLoaded() const = 0;
  // In screen pixels.
  virtual float OverlayHeight() const = 0;
};
