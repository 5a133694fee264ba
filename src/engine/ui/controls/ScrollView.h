#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/DragTracker.h"

namespace engine {

// Lets the player drag a rectangle about inside that rectangle's parent. It moves in real time.
class ScrollView : public Control, public DragHandler, public WheelHandler {
 public:
  // What happens at the ends.
  enum class Movement { Elastic, Clamped };

  static void Describe(Schema<ScrollView>& schema);

  // 0 shows the content's left or bottom end, 1 its right or top end. Content that fits is at 0.
  Vec2 NormalizedPosition() const;
  // Moves along the axes that scroll, and ends any glide.
  void SetNormalizedPosition(Vec2 position);
  bool IsDragging() const { return drag_.IsDragging(); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool IsGliding() const override;
  void OnScroll(const PointerEvent& event) override;

  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  // Units to a notch.
  float wheelStep = 90;
  // Of the glide, in units a second.
  Vec2 velocity{0};
  // Once in each frame in which the content has moved, whoever moved it.
  Signal onScrolled;
  // A drag has ended.
  Signal onReleased;

 protected:
  void OnDisable() override;
  // Glides, springs back and calls `onScrolled`.
  void LateUpdate() override;

 private:
  // The anchored positions at which the content leaves no gap.
  Rect Range() const;
  Vec2 Axes() const { return {horizontal, vertical}; }
  void MoveTo(Vec2 position);
  void Glide(float seconds);

  DragTracker drag_;
  std::optional<Vec2> reported_;
};

}  // namespace engine
