#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "services/Engine.h"

namespace engine {
class Texture;
}  // namespace engine

// The animations that views have shown lately, kept in memory so that a view that shows one again, as a
// promotion row does when it scrolls back into the list, reads and decodes nothing. The living views share
// one shelf, which goes with the last of them; it holds the newest animations up to a bound.
class FrameShelf {
 public:
  struct Frame {
    Ref<Texture> texture;
    float seconds = 0;
  };
  struct Animation {
    std::vector<Frame> frames;
    // The GIF's own, when they are known.
    bool hasSize = false;
    int width = 0;
    int height = 0;
    int loopCount = 0;
  };

  // Pixels that the shelf holds at most: a few dozen promotion animations.
  static constexpr std::size_t kMaxBytes = 32 << 20;

  // The shelf of the living views, or a new one when none lives. Main thread only, as is the shelf.
  static std::shared_ptr<FrameShelf> Shared();

  // Null when the animation kept under `key` is not on the shelf.
  std::shared_ptr<const Animation> Find(const std::string& key);
  // Keeps it as the newest, putting away the oldest beyond the bound.
  void Keep(const std::string& key, std::shared_ptr<const Animation> animation);

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const Animation> animation;
    std::size_t bytes = 0;
  };

  // Oldest first.
  std::vector<Entry> entries_;
  std::size_t bytes_ = 0;
};
