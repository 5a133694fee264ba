/*
 * Holds what the layouts share: which children count, where a block of some size starts under the
 * alignment, and how a child is put at a corner. Corners grow downwards until Place turns them
 * into upward coordinates.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Schema.h"

namespace engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
  schema.Field("padding", &LayoutGroup::SetPaddingField);
  schema.Field("align", &LayoutGroup::SetAlignField);
}

void LayoutGroup::OnAttached() {
  // Has to come first, since it sets the rectangle behind Frame().
  LayoutRule::OnAttached();
  Frame().parts.layout = this;
}

bool LayoutGroup::IsMember(const Object* child) {
  const RectTransform* rectangle = RectTransform::Of(*child);
  return rectangle && !rectangle->ignoreLayout && child->IsActiveSelf() && !child->IsDoomed();
}

Vec2 LayoutGroup::AlignedCorner(Vec2 size) const {
  const Vec2 spare = Frame().Size() - PaddingSize() - size;
  // Alignment counts from the bottom but corners from the top: with 100 to spare, align.y of 0.25
  // starts the block 75 below the padding.
  return Vec2(padding.min.x, padding.max.y) + spare * Vec2(align.x, 1 - align.y);
}

void LayoutGroup::Place(RectTransform& member, Vec2 corner, Vec2 size) {
  const Vec2 bottomLeft(corner.x, -corner.y - size.y);
  member.Set({{0, 1}, {0, 1}}, bottomLeft + size * member.Pivot(), size);
}

}  // namespace engine
