#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes its object a rectangle, hung between anchors in its parent's rectangle. It drives the object's local
// position, and follows when that is set directly. Every answer is up to date at once.
class RectTransform : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  // Fractions of the parent's rectangle, and of its own.
  Rect Anchors() const;
  void SetAnchors(Rect anchors);
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // How much larger it is than the room between its anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 size);
  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 offset);
  Vec2 OffsetMax() const;
  void SetOffsetMax(Vec2 offset);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // The rectangle in the object's own space, whose origin is the pivot.
  Rect Area() const;
};

}  // namespace engine
