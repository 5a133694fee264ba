#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ClipMask;
class Fitter;
class Graphic;
class LayoutGroup;

// The parts of the interface that share an object, so that a walk over the tree never has to search for them.
// Each is null when the object has none, and is there even while it is disabled.
struct InterfaceParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  ClipMask* mask = nullptr;
  Graphic* graphic = nullptr;
  LayoutGroup* layout = nullptr;
  Fitter* fitter = nullptr;
  bool hasControl = false;
};

// How a control shows its state. It changes how the object and all below it are drawn, and nothing else.
struct ControlLook {
  Color tint;
  float scale = 1;  // About the middle of the rectangle.
};

// Makes its object a rectangle, hung between anchors in its parent's rectangle. It drives the object's local
// position, and follows when that is set directly. Every answer is up to date at once.
class RectTransform : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  // The object's rectangle, or null. It costs no search.
  static RectTransform* Of(const Object& object);
  // The same, but an object without one gets one that fills its parent.
  static RectTransform& Ensure(Object& object);

  // Fractions of the parent's rectangle, and of its own.
  Rect Anchors() const { return anchors_; }
  void SetAnchors(Rect anchors);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // How much larger it is than the room between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
  Vec2 OffsetMin() const;
  void SetOffsetMin(Vec2 offset);
  Vec2 OffsetMax() const;

  Vec2 Size() const { return area_.Size(); }
  void SetSize(Vec2 size);
  // The rectangle in the object's own space, whose origin is the pivot.
  Rect Area() const { return area_; }
  // The parent's; empty when that is no rectangle.
  Rect ParentArea() const;
  // Several changes at once, so that the children follow only once.
  void Set(Rect anchors, Vec2 position, Vec2 sizeDelta);
  // Covers the parent's rectangle exactly.
  void Fill();

  InterfaceParts parts;
  ControlLook look;
  // A row, column or grid above it leaves it alone.
  bool ignoreLayout = false;

 private:
  void OnAttached() override;
  void OnParentChanged() override { Follow(); }

  void SetAnchorField(AnchorField field) { SetAnchors(field.anchors); }
  void SetMargin(std::array<float, 4> margin);
  void SetOffsets(Vec2 min, Vec2 max);
  // Catches up with a change of its own fields, or of the parent's rectangle.
  void Follow() { SetAnchoredPosition(AnchoredPosition()); }

  Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 position_{0};
  Vec2 sizeDelta_{0};

  Vec2 origin_{0};  // Where `position_` is measured from, in the parent's space.
  Vec2 placed_{0};  // The local position that it last gave its object.
  Rect area_;
};

}  // namespace engine
