/*
 * Turns game events and ad payments into calls on two services. Named events go to the statistics
 * library as they are, and marked ones are copied to the analytics service under a cleaned name. A
 * paid notification is checked, sent at once as an impression, then added on the main thread to
 * running sums kept in the preferences; a sum that reaches its threshold is reported and starts
 * again from zero. A shared flag, set once the service passes the check begun in `Init`, holds
 * back revenue events to that service, but not the copies of named events.
 */
#include "BrelvanTools/analytics/OurGameAnalysis.h"

#include <atomic>
#include <mutex>
#include <regex>

#include "BrelvanTools/SDK/MainThread.h"
#include "BrelvanTools/tools/Utf16.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "platform/Analytics.h"
#include "services/Loom.h"

namespace BrelvanTools {

namespace {

namespace log = engine::log;
using engine::World;

// What the class keeps for the whole run, made when it is first used.
struct AnalysisState {
  const std::wregex invalidCharsRegex{L"[^a-zA-Z0-9_]"};
  // Atomic because a paid notification reads it on its own thread while `Forget` or the callback
  // of the check may write it.
  std::atomic<bool> isAnalyticsReady = false;
  // Serialises the read-add-write of the running sums, and the save after it.
  std::mutex locker;
};

AnalysisState& State() {
  static AnalysisState state;
  return state;
}

// Matches only at the start of the name and with this case: "fb_start" and "My_FB_start" are not
// copied.
bool StartsWithFacebookMark(std::string_view eventName) { return eventName.starts_with("FB_"); }

void LogToService(std::string_view eventName, const std::vector<platform::AnalyticsParameter>& parameters) {
  if (auto* service = World::FindService<platform::AnalyticsService>()) {
    service->LogEvent(std::string(eventName), parameters);
  }
}

}  // namespace

void OurGameAnalysis::Init(const std::string& appName, bool isDebug) {
  log::Info("OurGameAnalysis Initializing...");
  // Called for its side effect: the pattern is compiled now and not during the first event.
  State();
  // Paid notifications arrive on other threads, and hand their sums to this queue, which has to be made here.
  Loom::Initialize();
  if (auto* service = World::FindService<platform::AnalyticsService>()) {
    service->CheckDependencies([service](const std::string& status) {
      if (status != "available") {
        log::Error("Analytics service is not available: {}", status);
        return;
      }
      // Collection is switched on before the flag is set, so a thread that sees the flag finds the
      // service already collecting.
      service->SetCollectionEnabled(true);
      State().isAnalyticsReady = true;
      log::Info("Analytics service is ready");
    });
  }
  if (auto* library = World::FindService<platform::StatisticsLibrary>())
    library->InitAppStatistics(appName, isDebug);
}

void OurGameAnalysis::Forget() { State().isAnalyticsReady = false; }

void OurGameAnalysis::Event(const std::string& eventName) {
  SendToPlatform(eventName, std::nullopt, std::nullopt);
  if (StartsWithFacebookMark(eventName)) LogToService(ReplaceSpecialCharactersOptimized(eventName), {});
}

void OurGameAnalysis::Event(const std::string& eventName, const std::string& lable) {
  SendToPlatform(eventName, lable, "default");
  if (StartsWithFacebookMark(eventName)) {
    // The label becomes part of the copied name, while the parameter keeps it uncleaned:
    // "FB_Level" with "3-1" is logged as "FB_Level_3_1" with the label "3-1".
    LogToService(ReplaceSpecialCharactersOptimized(eventName + "_" + lable), {{"label", lable}});
  }
}

void OurGameAnalysis::Event(const std::string& eventName, const std::string& lable,
                            const std::string& value) {
  SendToPlatform(eventName, lable, value);
  if (StartsWithFacebookMark(eventName)) {
    LogToService(ReplaceSpecialCharactersOptimized(eventName + "_" + lable + "_" + value),
                 {{"label", lable}, {"value_str", value}});
  }
}

void OurGameAnalysis::AdOnpaidEvent(const std::string& currencyCode, std::int64_t value) {
  // Micros to whole units: 12,000 becomes 0.012.
  const double amount = static_cast<double>(value) / 1'000'000;
  log::Info("[AdRevenue] input data: {}, {}", currencyCode, value);
  // Lets through US dollar amounts above 0 and up to 1.0 inclusive: 1,000,000 micros pass,
  // 1,000,001 do not, and neither do 0 or a negative value. What is refused is reported as an
  // event of its own and touches no sum.
  if (amount > 1.0 || !(amount > 0) || currencyCode != TargetCurrencyCode) {
    log::Warning("[AdRevenue] Invalid data: {}, {}", currencyCode, amount);
    Event("AdOnpaid_Invalid_Data", currencyCode, engine::FixedText(amount, 6));
    return;
  }
  SendImpressionRevenueEvent(currencyCode, amount);
  // The preference store belongs to the main thread.
  OnMainThread([amount] { AddRevenue(amount); });
}

std::string OurGameAnalysis::ReplaceSpecialCharactersOptimized(std::string_view input) {
  if (input.empty()) return "_";
  // Matched by character, as the service counts them, not by byte, so that the name keeps its length.
  const std::u16string units = Utf16Of(input);
  // Widens each UTF-16 unit to one `wchar_t`, so "é" yields one "_", while a character outside the
  // basic plane, being two units, yields two.
  const std::wstring replaced =
      std::regex_replace(std::wstring(units.begin(), units.end()), State().invalidCharsRegex, L"_");
  return Utf8Of(std::u16string(replaced.begin(), replaced.end()));
}

void OurGameAnalysis::SendToPlatform(const std::string& eventName, const std::optional<std::string>& key,
                                     const std::optional<std::string>& value) {
  auto* library = World::FindService<platform::StatisticsLibrary>();
  if (!library) return;
  if (key) {
    library->SendEvent(eventName, std::pair(*key, value.value_or("")));
  } else {
    // Without a key the event goes out bare, and a value given without one would be dropped.
    library->SendEvent(eventName, std::nullopt);
  }
}

void OurGameAnalysis::SendImpressionRevenueEvent(const std::string& currencyCode, double value) {
  if (!State().isAnalyticsReady) return;
  LogToService(EventNameImpression, {{platform::AnalyticsService::kCurrency, currencyCode},
                                     {platform::AnalyticsService::kValue, value}});
}

void OurGameAnalysis::AddRevenue(double amount) {
  auto* store = World::FindService<engine::Preferences>();
  if (!store) return;
  // The mutex is not recursive and stays held while `ProcessRevenueGroup` sends its events, so
  // nothing called from there may come back to `AddRevenue`.
  const std::lock_guard lock(State().locker);
  ProcessRevenueGroup(PerRevenueEvents, amount);
  store->Save();
}

void OurGameAnalysis::ProcessRevenueGroup(const std::array<AdRevenueEventConfig, 6>& events,
                                          double addValue) {
  for (const AdRevenueEventConfig& event : events) {
    double sum = PlayerPrefsGetDouble(event.EventName, 0) + addValue;
    if (sum >= event.TriggerThreshold) {
      // No single player earns this much in a few ads: something upstream has gone wrong.
      if (sum > 0.99) {
        log::Warning("[AdRevenue] Abnormal data blocked: Event={}, Value={}", event.EventName, sum);
        Event("AdRevenue_Abnormal_Blocked", std::string(event.EventName), engine::FixedText(sum, 6));
      } else {
        SendOnPaidEvent(event.EventName, TargetCurrencyCode, sum);
        log::Info("[AdRevenue] Success: Event={}, Value={}", event.EventName, sum);
      }
      // Reset after a blocked sum as well, or that sum would stay above the limit and be blocked
      // again at each later payment.
      sum = 0;
    }
    // Stored below the threshold too, which is how small payments add up across calls and runs.
    PlayerPrefsSetDouble(event.EventName, sum);
  }
}

void OurGameAnalysis::SendOnPaidEvent(std::string_view eventName, std::string_view currencyCode,
                                      double value) {
  // The flag concerns only the analytics service. The statistics library gets the event name
  // either way, without the amount.
  if (State().isAnalyticsReady) {
    LogToService(eventName, {{platform::AnalyticsService::kCurrency, std::string(currencyCode)},
                             {platform::AnalyticsService::kValue, value}});
  }
  SendToPlatform(std::string(eventName), std::nullopt, std::nullopt);
}

// Sums are stored as text, in the form `PlayerPrefsSetDouble` writes. A missing key, a value of
// another type and text that is no number all give the default, so a damaged sum starts again from
// 0.
double OurGameAnalysis::PlayerPrefsGetDouble(std::string_view key, double defaultValue) {
  const auto* stored = engine::Service<engine::Preferences>().Find(key);
  const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
  if (!text) return defaultValue;
  return engine::TryParseDouble(*text).value_or(defaultValue);
}

void OurGameAnalysis::PlayerPrefsSetDouble(std::string_view key, double value) {
  engine::Service<engine::Preferences>().SetString(key, engine::NumberText(value));
}

}  // namespace BrelvanTools
