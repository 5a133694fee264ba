#pragma once

#include <chrono>

namespace engine {

// The one source of time, so that a run can be repeated exactly.
class Clock {
 public:
  using Instant = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;

  // Steady seconds since some moment in the past.
  virtual double Seconds() const = 0;
  // The device's date and time.
  virtual Instant Date() const = 0;
};

// The machine's own clock.
class SystemClock : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  Instant Date() const override { return std::chrono::system_clock::now(); }
};

// A clock that moves only when it is told to.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(Instant date = std::chrono::system_clock::now()) : origin_(date) {}

  double Seconds() const override { return seconds_; }
  Instant Date() const override { return origin_ + Elapsed(); }

  void Advance(double seconds) { seconds_ += seconds; }
  void SetDate(Instant date) { origin_ = date - Elapsed(); }

 private:
  Instant::duration Elapsed() const {
    return std::chrono::round<Instant::duration>(std::chrono::duration<double>(seconds_));
  }

  Instant origin_;
  double seconds_ = 0;
};

}  // namespace engine
