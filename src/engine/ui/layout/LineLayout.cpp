/*
 * Places members one after the other along the axis that the subclass picks, 0 for a row and 1 for
 * a column, and aligns each one separately across it. Measuring and placing both size members
 * through Share and SizeOf, so the run that is aligned is as long as the one that is placed.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace engine {

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Inherit<LayoutGroup>();
  schema.Field("spacing", &LineLayout::spacing);
  schema.Field("childWidth", &LineLayout::childWidth, {"own", "fill"});
}

Vec2 LineLayout::Share(Vec2 size) const {
  const auto count = static_cast<float>(std::max(MemberCount(), 1));
  Vec2 share = size - PaddingSize();
  // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each.
  share[axis_] = (share[axis_] - spacing * (count - 1)) / count;
  return {std::max(share.x, 0.0f), std::max(share.y, 0.0f)};
}

Vec2 LineLayout::SizeOf(const RectTransform& member, Vec2 share) const {
  Vec2 size = member.Size();
  if (childWidth == Sizing::Fill) size.x = share.x;
  return FittedSize(member, size);
}

Vec2 LineLayout::Extent(Vec2 share) const {
  Vec2 extent(0);
  float gap = 0;
  for (const RectTransform& member : Members()) {
    const Vec2 size = SizeOf(member, share);
    // The gap is 0 when the first member reads it and the spacing from then on, so no gap leads or
    // trails.
    extent[axis_] += std::exchange(gap, spacing) + size[axis_];
    extent[1 - axis_] = std::max(extent[1 - axis_], size[1 - axis_]);
  }
  return extent;
}

Vec2 LineLayout::PreferredSize(float width) const {
  // Children that fill the room ask for what there is.
  if (childWidth == Sizing::Fill && width == kAnyWidth) width = Frame().Size().x;
  // The present height does not affect the result, as SizeOf reads only the share's width.
  return Extent(Share({width, Frame().Size().y})) + PaddingSize();
}

void LineLayout::Apply() {
  const Vec2 share = Share(Frame().Size());
  float next = AlignedCorner(Extent(share))[axis_];
  for (RectTransform& member : Members()) {
    const Vec2 size = SizeOf(member, share);
    Vec2 corner = AlignedCorner(size);
    corner[axis_] = next;
    Place(member, corner, size);
    next += size[axis_] + spacing;
  }
}

}  // namespace engine
