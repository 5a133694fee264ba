#pragma once

#include <functional>
#include <string>

// The ad layer, as the panels need it. The application provides it as a service.
class Ads {
 public:
  virtual ~Ads() = default;

  // The labels are for analytics. `done` may be called on any thread, or never.
  virtual void ShowRewardedVideo(const std::string& label, const std::string& secondLabel,
                                 std::function<void(bool success)> done) = 0;
};
