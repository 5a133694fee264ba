#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace app {

// Holds a loop to a frame rate in real time. Time lost in a long frame is not made up with short ones.
class FramePacer {
 public:
  // A rate that is not positive sets no limit.
  void Wait(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    due_ = std::max(due_ + frame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace app
