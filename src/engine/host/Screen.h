#pragma once

#include "engine/core/Math.h"

namespace engine {

// The surface that the game is shown on, in pixels from its bottom left. A service that the host keeps true.
struct Screen {
  // The same phone whatever the size: more pixels are denser ones.
  static Screen OfSize(Vec2 size) { return {size, Screen().dotsPerInch * size.x / Screen().size.x}; }

  float Aspect() const { return size.x / size.y; }
  // A desktop window has no notch, so all of it is safe.
  Rect SafeArea() const { return {{0, 0}, size}; }

  Vec2 size{720, 1280};
  float dotsPerInch = 320;
};

}  // namespace engine
