/*
 * Works out how large a copy of a texture is worth keeping for a given screen.
 */
#include "engine/render/TextureScale.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

float KeptScale(const Texture& texture, Vec2 screen) {
  const float interface = screen.x / kReferenceScreen.x;
  const float world =
      screen.y / kReferenceScreen.y * kCameraPulse * kReferencePixelsPerUnit / texture.pixelsPerUnit;
  // On a screen of 360 x 640, at density 1 and 100 pixels to a unit, the interface needs 0.5 and
  // the world 0.53, so 0.53 is kept.
  return std::min(1.f, std::max(interface, world) / texture.density);
}

PictureSize ScaledSize(PictureSize size, float scale) {
  if (scale >= 1) return size;
  const auto side = [&](int length) {
    return std::clamp(static_cast<int>(std::ceil(length * scale)), 1, length);
  };
  return {side(size.width), side(size.height)};
}

}  // namespace engine
