/*
 * Places an object's rectangle from its anchors, pivot, position and size delta.
 * SetAnchoredPosition() does the actual work: it writes the object's local position, computes the
 * area around the pivot, and has the child rectangles follow when that area changes. Of() finds a
 * rectangle by its object's slot, without searching the components.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Indexed by the slot of the object. A rectangle dies with its object, so an old entry answers null.
std::vector<Handle<RectTransform>> rectanglesBySlot;

}  // namespace

void RectTransform::Describe(Schema<RectTransform>& schema) {
  schema.Field("anchor", &RectTransform::SetAnchorField);
  schema.Field("pivot", &RectTransform::SetPivot);
  schema.Field("at", &RectTransform::SetAnchoredPosition);
  schema.Field("size", &RectTransform::SetSizeDelta);
  schema.Field("margin", &RectTransform::SetMargin);
  schema.Field("ignoreLayout", &RectTransform::ignoreLayout);
}

RectTransform* RectTransform::Of(const Object& object) {
  const std::size_t slot = object.Id().slot;
  return slot < rectanglesBySlot.size() ? rectanglesBySlot[slot].Get() : nullptr;
}

RectTransform& RectTransform::Ensure(Object& object) {
  if (RectTransform* found = object.Find<RectTransform>()) return *found;
  RectTransform& added = object.Add<RectTransform>();
  // A rectangle added this way stretches over its parent's.
  added.SetAnchors({Vec2(0), Vec2(1)});
  return added;
}

void RectTransform::OnAttached() {
  const std::size_t slot = Owner().Id().slot;
  if (slot >= rectanglesBySlot.size()) rectanglesBySlot.resize(slot + 1);
  rectanglesBySlot[slot] = this;
  Follow();
}

void RectTransform::SetAnchors(Rect anchors) {
  anchors_ = anchors;
  Follow();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Follow();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  sizeDelta_ = size;
  Follow();
}

// The delta is what the anchors don't already span: for 300 in a parent 400 wide, anchors 0 to 1
// need -100, and anchors at one point need 300. Stretched anchors keep the delta, not the size,
// when the parent changes.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentArea().Size() * anchors_.Size()); }

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local(Owner().LocalPosition());
  // If something else has moved the object since it was placed, the answer comes from where it is
  // now. Otherwise the stored value is returned, free of rounding.
  return local == placed_ ? position_ : local - origin_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Rect parent = ParentArea();
  position_ = position;
  origin_ = parent.min + parent.Size() * (anchors_.min + anchors_.Size() * pivot_);
  placed_ = origin_ + position_;
  Owner().SetLocalPosition({placed_, Owner().LocalPosition().z});

  const Vec2 size = parent.Size() * anchors_.Size() + sizeDelta_;
  const Rect area{-size * pivot_, size * (1.0f - pivot_)};
  // The new area is stored before the children follow, because they read it through ParentArea().
  // An unchanged area ends the walk here, as nothing else of this rectangle affects them.
  if (std::exchange(area_, area) == area) return;
  for (const Object* child : Owner().Children()) {
    if (RectTransform* rectangle = Of(*child)) rectangle->Follow();
  }
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::OffsetMax() const { return OffsetMin() + sizeDelta_; }
void RectTransform::SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  // The size delta must be set first, as the placing uses it for the area.
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::SetMargin(std::array<float, 4> margin) {
  Vec2 min = OffsetMin(), max = OffsetMax();
  for (int axis : {0, 1}) {
    // An axis whose anchors coincide keeps its offsets. On the others, margins of 10, 20, 30 and
    // 40 give a minimum of (10, 20) and a maximum of (-30, -40): left, bottom, right, top.
    if (anchors_.Size()[axis] == 0) continue;
    min[axis] = margin[axis];
    max[axis] = -margin[axis + 2];
  }
  SetOffsets(min, max);
}

void RectTransform::Set(Rect anchors, Vec2 position, Vec2 sizeDelta) {
  anchors_ = anchors;
  sizeDelta_ = sizeDelta;
  SetAnchoredPosition(position);
}

void RectTransform::Fill() { Set({Vec2(0), Vec2(1)}, Vec2(0), Vec2(0)); }

Rect RectTransform::ParentArea() const {
  const RectTransform* parent = Owner().Parent() ? Of(*Owner().Parent()) : nullptr;
  return parent ? parent->area_ : Rect{};
}

}  // namespace engine
