#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Wider than any content, yet safe to calculate with.
inline constexpr float kAnyWidth = 1e6f;

// Sizes its rectangle or arranges its children, in every frame, just before drawing.
class LayoutRule : public Component {
 public:
  virtual void Apply() = 0;

 protected:
  RectTransform& Frame() const { return *frame_; }

  void OnAttached() override { frame_ = &RectTransform::Ensure(Owner()); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* frame_ = nullptr;
};

// Sizes its own rectangle.
class Fitter : public LayoutRule {
 public:
  // What it makes of a size.
  virtual Vec2 Fit(Vec2 size) const = 0;
  void Apply() override { Frame().SetSize(Fit(Frame().Size())); }

 private:
  void OnAttached() override;
};

// What a rectangle's layout, or else its graphic, would like; with neither, the size that it has.
float PreferredWidth(const RectTransform& rectangle);
float PreferredHeight(const RectTransform& rectangle, float width);
// The size that a rectangle ends up with when it is given `size`, which its fitter may change. Asking ahead
// is what lets nested layouts settle in one pass.
Vec2 FittedSize(const RectTransform& rectangle, Vec2 size);

}  // namespace engine
