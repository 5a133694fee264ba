#pragma once

#include <atomic>

#include "platform/Settings.h"
#include "platform/ads/MobileAds.h"
#include "platform/desktop/ads/BottomCard.h"

namespace platform {

class SdkThread;

// The sample network's banner: a slim strip along the very bottom, where every screen leaves room for it.
class SampleBanner : public BannerView {
 public:
  // `height` in units of the 720-wide screen.
  SampleBanner(std::string unitId, float height, SampleAd behaviour, double loadSeconds, SdkThread& thread);
  // Takes its card away.
  ~SampleBanner() override;

  // Shows itself once it has loaded, unless it has been hidden.
  void LoadAd() override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  float HeightInPixels() const override;
  std::string ResponseInfo() const override;

 private:
  std::string unitId_;
  SampleAd behaviour_;
  double loadSeconds_;
  SdkThread& thread_;
  // Shared with the load in flight, which may end after the banner has been let go.
  struct State {
    explicit State(float height, SdkThread& thread);
    BottomCard card;
    std::atomic<bool> hidden = false;
    std::atomic<bool> loaded = false;
    std::atomic<bool> destroyed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace platform
