/*
 * Fills an ad's notification slots with callbacks that log a line each; the paid one also reports
 * to analytics.
 */
#include "BrelvanTools/SDK/admob/AdNotificationLog.h"

#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "engine/core/Log.h"

namespace BrelvanTools {

void LogNotifications(platform::AdNotifications& notifications, const NotificationTexts& texts) {
  // The view is copied, not its characters, which must outlive the ad. With "Banner view paid {0}
  // {1}.", 1500 and "USD" log "Banner view paid 1500 USD."
  notifications.paid = [paid = texts.paid](std::int64_t valueMicros, const std::string& currencyCode) {
    engine::log::Info("{}", fmt::format(fmt::runtime(paid), valueMicros, currencyCode));
    OurGameAnalysis::AdOnpaidEvent(currencyCode, valueMicros);
  };
  notifications.impression = [text = texts.impression] { engine::log::Info("{}", text); };
  notifications.clicked = [text = texts.clicked] { engine::log::Info("{}", text); };
  notifications.opened = [text = texts.opened] { engine::log::Info("{}", text); };
  notifications.closed = [text = texts.closed] { engine::log::Info("{}", text); };
}

}  // namespace BrelvanTools
