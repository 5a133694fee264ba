/*
 * Turns the calls of two services into JSON objects, told apart by "kind", and hands them to a
 * file object that the two can share.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "engine/io/Json.h"

namespace platform {

using engine::Json;

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!collecting_) return;
  Json::Object values;
  for (const auto& [key, value] : parameters) {
    // Keeps the type that the value holds: 2.5 becomes a JSON number, not text.
    values.emplace_back(key, std::visit([](const auto& v) { return Json(v); }, value));
  }
  file_->Write(Json::Object{{"kind", "analytics"}, {"name", name}, {"parameters", std::move(values)}});
}

void DesktopStatistics::InitAppStatistics(const std::string& appName, bool debug) {
  file_->Write(Json::Object{
      {"kind", "statistics"}, {"name", "initAppStatistics"}, {"app", appName}, {"debug", debug}});
}

void DesktopStatistics::SendEvent(const std::string& eventName,
                                  const std::optional<std::pair<std::string, std::string>>& pair) {
  // Without a label, "pair" is written as null rather than left out, so these lines have the same
  // members either way.
  const Json sent = pair ? Json(Json::Array{pair->first, pair->second}) : Json(nullptr);
  file_->Write(Json::Object{{"kind", "statistics"}, {"name", eventName}, {"pair", sent}});
}

}  // namespace platform
