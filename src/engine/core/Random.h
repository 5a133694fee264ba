#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// The one source of chance in a run; the world seeds it. Main thread only, and not for secrets.
namespace engine::random {

void Seed(std::uint64_t seed);

// Uniform between the two bounds, given in either order.
float Between(float from, float to);
// A whole number from `first` up to, but not including, `end`; `first` when the two are equal.
int Whole(int first, int end);
Vec3 InsideUnitSphere();

}  // namespace engine::random
