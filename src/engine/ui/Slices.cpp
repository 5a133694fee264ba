#include "engine/ui/Slices.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A stretch of one axis.
struct Range {
  float from = 0;
  float to = 0;

  bool IsEmpty() const { return !(from < to); }
  Range Within(Range other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
  // Where this lies once `source` has been laid over `target`.
  Range Mapped(Range source, Range target) const {
    const float scale = (target.to - target.from) / (source.to - source.from);
    return {target.from + (from - source.from) * scale, target.to + (to - source.to) * scale};
  }
};

Range Along(const Rect& rect, int axis) { return {rect.min[axis], rect.max[axis]}; }
Rect Crossed(Range x, Range y) { return {{x.from, y.from}, {x.to, y.to}}; }

// A column or a row of slices.
struct Band {
  Range area;
  Range uv;
};

// The lower border, the middle and the upper border; any of them may be empty.
std::array<Band, 3> Bands(const Sprite& sprite, Rect border, float scale, Rect area, Rect shown, int axis) {
  const float low = border.min[axis], high = border.max[axis], size = sprite.size[axis];
  const float sources[] = {0, low, size - high, size};
  const float targets[] = {area.min[axis], area.min[axis] + low * scale, area.max[axis] - high * scale,
                           area.max[axis]};
  const Range stored = Along(sprite.trimmed, axis);

  std::array<Band, 3> bands;
  for (int index = 0; index < 3; ++index) {
    const Range source{sources[index], sources[index + 1]}, target{targets[index], targets[index + 1]};
    if (target.IsEmpty()) continue;
    // Borders that meet leave a middle of no width, whose one line of pixels is stretched.
    const Range drawn = source.IsEmpty() ? target : source.Within(stored).Mapped(source, target);
    const Range visible = drawn.Within(Along(shown, axis));
    bands[index] = {visible, visible.Mapped(target, source).Mapped(stored, Along(sprite.uv, axis))};
  }
  return bands;
}

}  // namespace

Slices::Slices(const Sprite& sprite, Rect border, float borderScale, Rect area, Rect shown) {
  // Both axes shrink alike, so that round corners stay round.
  const Vec2 rim = border.min + border.max;
  for (int axis : {0, 1}) {
    if (rim[axis] > 0) borderScale = std::min(borderScale, area.Size()[axis] / rim[axis]);
  }
  const auto columns = Bands(sprite, border, borderScale, area, shown, 0);
  for (const Band& row : Bands(sprite, border, borderScale, area, shown, 1)) {
    for (const Band& column : columns) {
      if (row.area.IsEmpty() || column.area.IsEmpty()) continue;
      slices_[count_++] = {Crossed(column.area, row.area), Crossed(column.uv, row.uv)};
    }
  }
}

}  // namespace engine
