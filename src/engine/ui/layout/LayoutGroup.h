#pragma once

#include <ranges>

#include "engine/scene/Object.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/layout/LayoutRule.h"

namespace engine {

// Arranges the rectangles of its active children inside its own, and anchors them to its top left.
class LayoutGroup : public LayoutRule {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  // The size that holds its children and its padding, when it may be `width` wide.
  virtual Vec2 PreferredSize(float width) const = 0;

  // Left and bottom (min), right and top (max).
  Rect padding;
  // Where the children gather when there is room to spare, in fractions from the bottom left.
  Vec2 align{0, 1};

 protected:
  auto Members() const {
    return Owner().Children() | std::views::filter(IsMember) | std::views::transform(RectangleOf);
  }
  int MemberCount() const { return static_cast<int>(std::ranges::distance(Members())); }
  Vec2 PaddingSize() const { return padding.min + padding.max; }

  // Corners are top left ones, measured rightwards and downwards from the group's own.
  Vec2 AlignedCorner(Vec2 size) const;
  static void Place(RectTransform& member, Vec2 corner, Vec2 size);

 private:
  void OnAttached() override;

  static bool IsMember(const Object* child);
  static RectTransform& RectangleOf(const Object* child) { return *RectTransform::Of(*child); }
  void SetPaddingField(std::array<float, 4> sides) { padding = {{sides[0], sides[1]}, {sides[2], sides[3]}}; }
  void SetAlignField(AnchorField field) { align = field.anchors.Center(); }
};

}  // namespace engine
