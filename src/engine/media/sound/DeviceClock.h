#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace engine {

// Tells which moment of the mixed sound is being heard. A device's callbacks come in steps, a little early or
// late, and at a rate slightly off; this fits a straight line through the recent ones.
class DeviceClock {
 public:
  // On the device's thread: at steady time `now`, the sound from `position` on will be heard after `latency`.
  void Observe(double now, double position, double latency) {
    const double elapsed = now - lastAt_;
    const double expected = offset_ + drift_ * period_;
    const double error = position - now - expected;
    count_ = std::abs(error) > kDropOut || elapsed > kSilence ? 1 : std::min(count_ + 1, kMemory);
    period_ = latency;

    // The gains of a least-squares line through `count_` evenly spaced points.
    const double weight = count_ * (count_ + 1);
    offset_ = expected + error * 2 * (2 * count_ - 1) / weight;
    drift_ = count_ == 1 ? 0 : drift_ + error * 6 / weight / period_;
    heardOffset_ = offset_ - latency;
    lastAt_ = now;
  }

  // On any thread. No answer before the first callback, or when they have ceased.
  std::optional<double> Heard(double now) const {
    if (now - lastAt_ > kSilence) return std::nullopt;
    return now + heardOffset_;
  }

 private:
  static constexpr double kMemory = 256;
  // An error that no jitter explains: the device has skipped, so the old line is worthless.
  static constexpr double kDropOut = 0.06;
  static constexpr double kSilence = 0.5;

  double count_ = 0;
  double offset_ = 0;
  double drift_ = 0;
  double period_ = 0;
  std::atomic<double> heardOffset_ = 0;
  std::atomic<double> lastAt_ = -INFINITY;
};

}  // namespace engine
