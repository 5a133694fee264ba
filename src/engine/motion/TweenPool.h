#pragma once

#include <deque>
#include <vector>

#include "engine/motion/Playback.h"
#include "engine/scene/System.h"

namespace engine {

// Holds the value animations, and steps them in the order they were started.
class TweenPool final : public System {
 public:
  Tween Start(const Tracked& target, std::unique_ptr<Track> track, float seconds);
  // Null once it has ended.
  static Playback* Find(Tween tween);
  // Applies `operation` to the animations that the target has now.
  void ForEachOf(const Tracked& target, void (Playback::*operation)());

  void Run(Phase phase) override;

 private:
  struct Slot {
    Playback playback;
    std::uint64_t serial = 0;
  };

  void Recycle();

  // Counts across worlds, so a handle that outlives its world names nothing in the next.
  static inline std::uint64_t lastSerial_ = 0;

  std::deque<Slot> slots_;  // They stay in place while a callback starts more.
  std::vector<std::uint32_t> used_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
