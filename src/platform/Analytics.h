#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;

// The mobile analytics service. Any thread.
class AnalyticsService {
 public:
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kValue = "value";

  virtual ~AnalyticsService() = default;

  // Answers "available" when the service can be used.
  virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The maker's statistics library. Any thread.
class StatisticsLibrary {
 public:
  virtual ~StatisticsLibrary() = default;

  virtual void InitAppStatistics(const std::string& appName, bool debug) = 0;
  // An event without a label has no pair.
  virtual void SendEvent(const std::string& eventName,
                         const std::optional<std::pair<std::string, std::string>>& pair) = 0;
};

}  // namespace platform
