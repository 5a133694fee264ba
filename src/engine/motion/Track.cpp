/*
 * Gives tracks their pooled memory and defines how the animated types are blended and measured,
 * with vectors and colors blended component by component through the float version.
 */
#include "engine/motion/Track.h"

#include <cmath>

#include "engine/motion/TrackMemory.h"

namespace engine {

// The pool is unsynchronized, so tracks must not be made or deleted on two threads at once.
void* Track::operator new(std::size_t size) { return TrackMemory().allocate(size); }
void Track::operator delete(void* memory, std::size_t size) { TrackMemory().deallocate(memory, size); }

float Blend(float from, float to, float share) { return std::lerp(from, to, share); }

int Blend(int from, int to, float share) {
  // Rounds instead of cutting off: 0 to 3 at 0.5 gives 2. The doubles keep large goals exact,
  // where a float loses whole numbers beyond 2^24.
  return static_cast<int>(std::lround(std::lerp(static_cast<double>(from), static_cast<double>(to), share)));
}

Vec2 Blend(Vec2 from, Vec2 to, float share) {
  return {Blend(from.x, to.x, share), Blend(from.y, to.y, share)};
}

Vec3 Blend(Vec3 from, Vec3 to, float share) {
  return {Blend(Vec2(from), Vec2(to), share), Blend(from.z, to.z, share)};
}

Color Blend(Color from, Color to, float share) {
  return {Blend(from.r, to.r, share), Blend(from.g, to.g, share), Blend(from.b, to.b, share),
          Blend(from.a, to.a, share)};
}

float Distance(float from, float to) { return std::abs(to - from); }
float Distance(Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); }
float Distance(Vec3 from, Vec3 to) { return std::hypot(to.x - from.x, to.y - from.y, to.z - from.z); }

float Distance(Color from, Color to) {
  // std::hypot takes at most three arguments, so blue and alpha are joined first.
  return std::hypot(to.r - from.r, to.g - from.g, std::hypot(to.b - from.b, to.a - from.a));
}

}  // namespace engine
