#pragma once

#include <cstdint>

namespace engine {

// The time of the current frame, in seconds. Game time passes at the time scale, real time does not; both
// stand still while the application is in the background.
class Time {
 public:
  static constexpr double kFixedStep = 1.0 / 50;
  // Sums of frame times are inexact; a moment this close counts as reached.
  static constexpr double kTolerance = 1e-6;

  static double Now() { return state_.game; }
  static double RealNow() { return state_.real; }
  static float Delta() { return static_cast<float>(state_.delta); }
  static float RealDelta() { return static_cast<float>(state_.realDelta); }
  // The number of the frame; the first is 1.
  static std::uint64_t Frame() { return state_.frame; }

  static float Scale() { return state_.scale; }
  // Takes effect with the next frame.
  static void SetScale(float scale) { state_.scale = scale; }

  static int TargetFrameRate() { return state_.targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { state_.targetFrameRate = framesPerSecond; }

 private:
  friend class World;

  struct State {
    double game = 0;
    double real = 0;
    double delta = 0;
    double realDelta = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
  };

  static void BeginFrame(double realDelta) {
    state_.realDelta = realDelta;
    state_.delta = realDelta * state_.scale;
    state_.real += state_.realDelta;
    state_.game += state_.delta;
    ++state_.frame;
  }

  static State state_;
};

inline Time::State Time::state_;

}  // namespace engine
