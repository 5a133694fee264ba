#include "platform/desktop/ads/SampleFullScreenAd.h"

#include <fmt/core.h>

#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SampleCards.h"
#include "platform/desktop/ads/SdkThread.h"

namespace platform {

namespace {

constexpr const char* kCurrency = "USD";
// The sample reward: what the phone's test ads grant.
constexpr double kRewardAmount = 10;
constexpr const char* kRewardType = "coins";

}  // namespace

SampleFullScreenAd::SampleFullScreenAd(SampleFormat format, std::string unitId, bool failsToShow,
                                       SdkThread& thread)
    : format_(std::move(format)), unitId_(std::move(unitId)), failsToShow_(failsToShow), thread_(thread) {}

void SampleFullScreenAd::Show(std::function<void(double amount, const std::string& type)> reward) {
  // The notifications are set before the showing, and the ad may be let go while it is on the screen.
  const auto told = std::make_shared<AdNotifications>(notifications);
  const bool showable = CanShowAd();
  // An ad is used up by its showing, also by one that fails.
  shown_ = true;
  if (!showable || failsToShow_) {
    const AdError error = !showable ? AdError{1, "The ad has already been shown or destroyed."}
                                    : AdError{2, "The sample ad is set to fail when it is shown."};
    thread_.Report(0, [told, error] {
      if (told->failedToOpen) told->failedToOpen(error);
    });
    return;
  }

  SdkThread& thread = thread_;
  thread_.Later(0, [&thread, told, reward = std::move(reward), format = format_] {
    SampleAdCard& card = OpenSampleCard(format.card);
    card.onOutcome = [&thread, told, reward, rewards = format.rewards](SampleAdCard::Outcome outcome) {
      if (outcome == SampleAdCard::Outcome::Watched) {
        if (rewards && reward) thread.Report(0, [reward] { reward(kRewardAmount, kRewardType); });
        return;
      }
      thread.Report(0, [told] {
        if (told->closed) told->closed();
      });
    };
    thread.Report(0, [told, micros = format.paidMicros] {
      if (told->opened) told->opened();
      if (told->impression) told->impression();
      if (told->paid) told->paid(micros, kCurrency);
    });
  });
}

void SampleFullScreenAd::Destroy() { destroyed_ = true; }

std::string SampleFullScreenAd::ResponseInfo() const {
  return fmt::format("{{ \"adapter\": \"desktop sample ads\", \"format\": \"{}\", \"unit\": \"{}\" }}",
                     format_.name, unitId_);
}

}  // namespace platform
