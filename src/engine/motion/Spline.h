#pragma once

#include <memory_resource>
#include <span>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

// A way through points, measured so that it can be travelled at an even speed.
class Spline {
 public:
  Spline(std::span<const Vec3> points, PathShape shape, PathEnd end);

  // Lays the way out from `start`, and answers its length.
  float Measure(Vec3 start);
  Vec3 At(float share) const;

 private:
  Vec3 Knot(int index) const;
  // `place` counts segments: 1.5 is halfway along the second.
  Vec3 Sample(float place) const;

  PathShape shape_;
  PathEnd end_;
  std::pmr::vector<Vec3> points_;
  std::pmr::vector<Vec3> knots_;     // The start and the points, without repeats.
  std::pmr::vector<float> lengths_;  // From the start to each sample.
};

}  // namespace engine
