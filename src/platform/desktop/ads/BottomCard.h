#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"

namespace platform {

class SdkThread;
struct CardWish;

// The card of a banner or a native sample ad, along the bottom of the screen. Its ad shows, hides and
// destroys it from any thread; the card itself is made on the main thread when it is first shown.
class BottomCard {
 public:
  // `height` in units of the 720-wide screen.
  BottomCard(std::string card, float height, std::int64_t paidMicros, SdkThread& thread);
  BottomCard(const BottomCard&) = delete;
  BottomCard& operator=(const BottomCard&) = delete;
  ~BottomCard();

  // The first showing reports the impression and the payment, or, when `fails`, that it could
  // not be opened, and the card stays hidden.
  void Show(const AdNotifications& notifications, bool fails);
  void Hide();
  void Destroy();

  float Height() const { return height_; }
  bool IsShown() const;

 private:
  std::string card_;
  float height_;
  std::int64_t paidMicros_;
  SdkThread& thread_;
  std::shared_ptr<CardWish> wish_;
  std::atomic<bool> opened_ = false;
  std::atomic<bool> failed_ = false;
};

}  // namespace platform
