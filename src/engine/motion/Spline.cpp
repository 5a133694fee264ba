/*
 * Lays a path through points and finds the place at a share of its length. Measure must come
 * first: it builds the knots from the start, samples the curve and adds up the distances. At then
 * searches those sums, so that equal shares cover nearly equal lengths even where the curve itself
 * runs unevenly.
 */
#include "engine/motion/Spline.h"

#include <algorithm>

#include "engine/motion/TrackMemory.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 10;
constexpr float kSamePlace = 1e-5f;

}  // namespace

Spline::Spline(std::span<const Vec3> points, PathShape shape, PathEnd end)
    : shape_(shape),
      end_(end),
      points_(points.begin(), points.end(), &TrackMemory()),
      knots_(&TrackMemory()),
      lengths_(&TrackMemory()) {}

float Spline::Measure(Vec3 start) {
  knots_.assign(1, start);
  const auto add = [this](Vec3 point) {
    if (Distance(knots_.back(), point) > kSamePlace) knots_.push_back(point);
  };
  for (Vec3 point : points_) add(point);
  if (end_ == PathEnd::Closed) add(start);

  lengths_.assign(1, 0);
  Vec3 previous = start;
  // If all points coincide there is one knot and no further sample, and At falls back to that
  // knot.
  for (std::size_t i = 1; i <= (knots_.size() - 1) * kSamplesPerSegment; ++i) {
    const Vec3 point = Sample(static_cast<float>(i) / kSamplesPerSegment);
    lengths_.push_back(lengths_.back() + Distance(std::exchange(previous, point), point));
  }
  return lengths_.back();
}

Vec3 Spline::At(float share) const {
  const float length = std::max(0.f, share) * lengths_.back();
  const auto after = std::ranges::upper_bound(lengths_, length);
  if (after == lengths_.end()) return knots_.back();
  const auto before = after - 1;
  // The divisor is above 0, as *before <= length < *after. With sums 0, 1, 3, a length of 1.5 lies
  // a quarter past sample 1, at place 0.125.
  const float between = (length - *before) / (*after - *before);
  return Sample((static_cast<float>(before - lengths_.begin()) + between) / kSamplesPerSegment);
}

// Beyond its ends, a closed way comes round again and an open one goes straight on.
Vec3 Spline::Knot(int index) const {
  const int last = static_cast<int>(knots_.size()) - 1;
  if (index >= 0 && index <= last) return knots_[static_cast<std::size_t>(index)];
  // The last knot repeats the first, so a round is `last` long: with knots 0 to 3, -1 gives 2 and
  // 4 gives 1.
  if (end_ == PathEnd::Closed) return Knot((index + last) % last);
  return index < 0 ? 2.f * Knot(0) - Knot(1) : 2.f * Knot(last) - Knot(last - 1);
}

Vec3 Spline::Sample(float place) const {
  // The very end, place 2 with 3 knots, belongs to segment 1 with t = 1.
  const int segment = std::min(static_cast<int>(place), static_cast<int>(knots_.size()) - 2);
  const float t = place - static_cast<float>(segment);
  const Vec3 b = Knot(segment);
  const Vec3 c = Knot(segment + 1);
  if (shape_ == PathShape::Linear) return Blend(b, c, t);

  const Vec3 a = Knot(segment - 1);
  const Vec3 d = Knot(segment + 2);
  // Catmull-Rom: gives b at t = 0 and c at t = 1, while a and d only shape the bend.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace engine
