#pragma once

#include <string_view>

#include "platform/ads/MobileAds.h"

namespace BrelvanTools {

// What one format of the first ad network logs for the notifications of its ad. `paid` takes the value in
// micros as {0} and the currency code as {1}.
struct NotificationTexts {
  std::string_view paid;
  std::string_view impression;
  std::string_view clicked;
  std::string_view opened;
  std::string_view closed;
};

// Logs each notification with its text, and hands the paid values to analytics. Any thread may deliver them.
// A format that acts on `closed` replaces it, and one that can be shown sets `failedToOpen`.
void LogNotifications(platform::AdNotifications& notifications, const NotificationTexts& texts);

}  // namespace BrelvanTools
