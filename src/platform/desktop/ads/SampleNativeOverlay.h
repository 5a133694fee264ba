#pragma once

#include <atomic>

#include "platform/ads/MobileAds.h"
#include "platform/desktop/ads/BottomCard.h"

namespace platform {

class SdkThread;

// The sample network's native ad: a card along the bottom with the game it praises, in the SDK's own
// template, which is as tall as the guide pages leave room for.
class SampleNativeOverlay : public NativeOverlayAd {
 public:
  // Units of the 720-wide screen.
  static constexpr float kHeight = 320;

  SampleNativeOverlay(std::string unitId, bool failsToShow, SdkThread& thread);
  // Takes its card away.
  ~SampleNativeOverlay() override;

  void RenderTemplate(const std::string& style) override;
  // Renders it first, when that has not been done.
  void Show() override;
  void Hide() override;
  void Destroy() override;
  // 0 until it has been rendered.
  float TemplateHeightInPixels() const override;
  std::string ResponseInfo() const override;

 private:
  std::string unitId_;
  bool failsToShow_;
  BottomCard card_;
  std::atomic<bool> rendered_ = false;
};

}  // namespace platform
