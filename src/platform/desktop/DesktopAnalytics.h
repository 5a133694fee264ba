#pragma once

#include <atomic>
#include <memory>

#include "platform/Analytics.h"
#include "platform/desktop/AnalyticsFile.h"

namespace platform {

// Stands in for the mobile analytics service: its events go to the local analytics file.
class DesktopAnalytics : public AnalyticsService {
 public:
  explicit DesktopAnalytics(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

  // Nothing is missing on a desktop.
  void CheckDependencies(std::function<void(const std::string& status)> done) override { done("available"); }
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  // Dropped while collection is off.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::shared_ptr<AnalyticsFile> file_;
  std::atomic<bool> collecting_ = true;
};

// Stands in for the maker's statistics library: its calls go to the local analytics file.
class DesktopStatistics : public StatisticsLibrary {
 public:
  explicit DesktopStatistics(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

  void InitAppStatistics(const std::string& appName, bool debug) override;
  void SendEvent(const std::string& eventName,
                 const std::optional<std::pair<std::string, std::string>>& pair) override;

 private:
  std::shared_ptr<AnalyticsFile> file_;
};

}  // namespace platform
