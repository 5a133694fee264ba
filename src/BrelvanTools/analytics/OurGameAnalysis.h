#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BrelvanTools {

// One revenue sum: its event, which is also the preference key of the running sum, and the amount in US
// dollars at which it is reported.
struct AdRevenueEventConfig {
  std::string_view EventName;
  double TriggerThreshold;
};

// The one way into analytics. Every event goes to the maker's statistics library; those named "FB_..." are
// also copied to the analytics service. Paid ad notifications become an impression event each, and revenue
// events whenever a running sum reaches its threshold. Whichever service is missing is skipped.
class OurGameAnalysis {
 public:
  static constexpr std::string_view EventNameImpression = "Ad_Impression_Revenue";
  static constexpr std::string_view TargetCurrencyCode = "USD";
  static constexpr std::array<AdRevenueEventConfig, 6> PerRevenueEvents{{
      {"Total_Ads_Revenue_Per001", 0.01},
      {"Total_Ads_Revenue_Per003", 0.03},
      {"Total_Ads_Revenue_Per005", 0.05},
      {"Total_Ads_Revenue_Per010", 0.1},
      {"Total_Ads_Revenue_Per020", 0.2},
      {"Total_Ads_Revenue_Per050", 0.5},
  }};

  // From the main thread, before any ad can pay.
  static void Init(const std::string& appName, bool isDebug);
  // Starts afresh, as a run does: the service has not passed its check. The readiness otherwise lasts for the
  // run, so whoever replaces the service calls this before the next Init.
  static void Forget();

  static void Event(const std::string& eventName);
  // The value is "default".
  static void Event(const std::string& eventName, const std::string& lable);
  static void Event(const std::string& eventName, const std::string& lable, const std::string& value);

  // One paid notification of the first ad network, in micros of the currency. Any thread: the running sums
  // are kept on the main thread.
  static void AdOnpaidEvent(const std::string& currencyCode, std::int64_t value);

  // Every character but an ASCII letter, a digit or "_" becomes "_"; the empty text becomes "_".
  static std::string ReplaceSpecialCharactersOptimized(std::string_view input);

 private:
  static void SendToPlatform(const std::string& eventName, const std::optional<std::string>& key,
                             const std::optional<std::string>& value);
  static void SendImpressionRevenueEvent(const std::string& currencyCode, double value);
  static void ProcessRevenueGroup(const std::array<AdRevenueEventConfig, 6>& events, double addValue);
  static void SendOnPaidEvent(std::string_view eventName, std::string_view currencyCode, double value);
  static void AddRevenue(double amount);
  static double PlayerPrefsGetDouble(std::string_view key, double defaultValue);
  static void PlayerPrefsSetDouble(std::string_view key, double value);
};

}  // namespace BrelvanTools
