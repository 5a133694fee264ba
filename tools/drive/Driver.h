#pragma once

#include <functional>
#include <map>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "drive/OffscreenHost.h"
#include "drive/SilentDevice.h"
#include "engine/core/Clock.h"

namespace drive {

// Runs the game without a screen, on a virtual clock, and only when asked to.
class Driver {
 public:
  struct Options {
    int fps = 120;
    std::uint64_t seed = 1;
    // Every frame is drawn and its sound mixed as in the game, at the pace of the game's frame rate.
    bool draw = false;
  };

  // The frames run since they were last taken.
  struct Frames {
    // In real time, each from the start of the game's work to the time that the next could start: the wait
    // for the pace is in it, and the driver's own work between frames is not.
    std::vector<double> seconds;
    int mostDrawCalls = 0;
  };

  // How long a command waits for something, unless it is told otherwise.
  static constexpr double kPatience = 30;

  Driver(const platform::Settings& settings, Options options);

  // These take real time while an HTTP transfer is under way, and stop short when the game quits.
  void RunFrame();
  void Run(double seconds);
  // Throws "<problem> after <seconds> s" when `done` has not come true by then.
  void RunUntil(const std::function<bool()>& done, double seconds, std::string_view problem);

  // Calls `hook` before every frame, in place of the last one of that name; null removes it. A hook must not
  // call this itself.
  void BeforeEachFrame(const std::string& name, engine::Action hook);

  // Presses and releases a finger at the pixel, a frame apart, as a player's tap does. Throws while the game
  // is in the background.
  void Tap(engine::Vec2 pixel);

  // The first active object at a path that starts at a root, where "(Clone)" may be left out.
  engine::Object* Find(std::string_view path) const;
  engine::Object& Get(std::string_view path) const;

  engine::Picture Shot() { return host_.Shot(); }
  Frames TakeFrames() { return std::exchange(frames_, {}); }

  engine::VirtualClock& Clock() { return clock_; }
  std::uint64_t Seed() const { return seed_; }
  std::optional<int> ExitCode() const { return game_.ExitCode(); }

 private:
  bool RunAtMost(double seconds, const std::function<bool()>& done);

  int fps_;
  std::uint64_t seed_;
  bool draws_;
  engine::VirtualClock clock_;
  OffscreenHost host_;
  app::Game game_;
  std::optional<SilentDevice> sound_;
  app::FramePacer pacer_;
  std::map<std::string, engine::Action> hooks_;
  Frames frames_;
};

}  // namespace drive
