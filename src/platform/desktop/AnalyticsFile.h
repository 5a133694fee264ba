#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

namespace engine {
class Json;
}

namespace platform {

// Where the desktop's analytics go instead of a server: one JSON line for each event, appended to a local
// file. A file that would outgrow its cap becomes "<file>.1", replacing the one before, and a new file
// begins. Any thread.
class AnalyticsFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 4 << 20;

  explicit AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes = kMaxBytes);

  // Adds the time, in UTC, as "time". A failure to write is logged, and the event is lost.
  void Write(engine::Json line);

 private:
  std::mutex mutex_;
  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
};

}  // namespace platform
