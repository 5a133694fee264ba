#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/core/Action.h"

namespace platform {

// What a desktop ad service has promised to do, each at its moment on the frame clock. Any thread may add.
class DueList {
 public:
  static constexpr double kNow = -std::numeric_limits<double>::infinity();

  void Add(double due, engine::Action action);
  // Takes those due by `now`, soonest first, and those due together in the order of their adding.
  std::vector<engine::Action> TakeDue(double now);

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    engine::Action action;
  };

  std::mutex mutex_;
  std::vector<Entry> entries_;
  std::uint64_t added_ = 0;
};

}  // namespace platform
