/*
 * Draws everything from one generator, so the same seed and the same order of calls give the same
 * values.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64 generator;

// The standard's distributions differ between libraries; this is the same everywhere.
double Unit() { return static_cast<double>(generator() >> 11) * 0x1p-53; }

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

float Between(float from, float to) { return from + (to - from) * static_cast<float>(Unit()); }

int Whole(int first, int end) {
  // Unit() stays below 1: for Whole(0, 3), 0.99 gives 2.97, cut to 2.
  return static_cast<int>(first + static_cast<std::int64_t>((static_cast<double>(end) - first) * Unit()));
}

Vec3 InsideUnitSphere() {
  while (true) {
    // Points outside the ball are drawn again, not scaled, which keeps the spread even.
    const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
    if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) return point;
  }
}

}  // namespace engine::random
