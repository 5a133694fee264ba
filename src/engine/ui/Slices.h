#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

struct Slice {
  Rect area;
  Rect uv;
};

// The quads, nine at most, that stretch a sprite over an area while its border keeps its size. What the sheet
// has trimmed away, and what lies outside `shown`, is left out. A border that does not fit shrinks.
class Slices {
 public:
  Slices(const Sprite& sprite, Rect border, float borderScale, Rect area, Rect shown);

  const Slice* begin() const { return slices_.data(); }
  const Slice* end() const { return slices_.data() + count_; }

 private:
  std::array<Slice, 9> slices_;
  int count_ = 0;
};

}  // namespace engine
