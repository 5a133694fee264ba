/*
 * Gathers logged lines into one string, under a lock because lines may come from other threads.
 */
#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace test {

// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    engine::log::SetListener([this](engine::log::Level, std::string_view line) {
      std::lock_guard lock(mutex_);
      text_.append(line).append("\n");
    });
  }
  // Leaves no listener instead of restoring an earlier one, so captures must not overlap.
  ~LogCapture() { engine::log::SetListener(nullptr); }

  std::string Text() const {
    std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace test
