#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"

namespace platform {

class SdkThread;

// How one full-screen format of the sample network looks and pays.
struct SampleFormat {
  std::string name;  // As the response information tells it.
  std::string card;  // The template under "SampleAds/".
  std::int64_t paidMicros = 0;
  bool rewards = false;
};

// A loaded interstitial, rewarded or app-open sample ad, which can be shown once. Its card is made on the
// main thread. The ad may be destroyed, or let go, on any thread; as on a phone, a showing goes on to its
// end.
class SampleFullScreenAd : public FullScreenAd {
 public:
  SampleFullScreenAd(SampleFormat format, std::string unitId, bool failsToShow, SdkThread& thread);

  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show(std::function<void(double amount, const std::string& type)> reward = {}) override;
  void Destroy() override;
  std::string ResponseInfo() const override;

 private:
  SampleFormat format_;
  std::string unitId_;
  bool failsToShow_;
  SdkThread& thread_;
  std::atomic<bool> shown_ = false;
  std::atomic<bool> destroyed_ = false;
};

}  // namespace platform
