/*
 * Stamps each event with the time and appends it to the file as one line of JSON. The text is
 * built before the lock is taken. The lock then covers the size check, the rename and the append,
 * so that two threads cannot mix their lines or move the file aside twice.
 */
#include "platform/desktop/AnalyticsFile.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// "2025-03-09T14:05:00.250Z"
std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return fmt::format("{}.{:03}Z", text, millis);
}

}  // namespace

AnalyticsFile::AnalyticsFile(fs::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void AnalyticsFile::Write(engine::Json line) {
  engine::Json stamped = engine::Json::Object{{"time", UtcNow()}};
  for (auto& member : line.Members()) stamped.Set(member.first, std::move(member.second));
  const std::string text = stamped.Dump() + "\n";

  const std::lock_guard lock(mutex_);
  std::error_code error;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), error);
  const std::uintmax_t size = fs::file_size(path_, error);
  // A missing file sets `error`, so nothing is renamed. An empty file stays too, and a line longer
  // than the cap is still written. With a cap of 100, 90 bytes take a line of 10, but not one of
  // 11.
  if (!error && size > 0 && size + text.size() > maxBytes_) fs::rename(path_, path_.string() + ".1", error);
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  if (!(file << text)) engine::log::Error("Cannot write analytics to {}", path_.string());
}

}  // namespace platform
