#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/ui/controls/Control.h"
#include "services/Engine.h"

// Lets the player drag a panel, and zoom it with two fingers or the wheel, within a range about the origin
// of the panel's parent.
class ScaleByTwoFinger : public Control, public PressHandler, public DragHandler, public WheelHandler {
 public:
  enum class DragAction { Begin, Draging, End };

  static void Describe(Schema<ScaleByTwoFinger>& schema);

  void OnBeginDrag(const PointerEvent& eventData) override;
  void OnDrag(const PointerEvent& eventData) override;
  void OnEndDrag(const PointerEvent& eventData) override;
  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;
  void OnScroll(const PointerEvent& eventData) override;

  // The nearest position at which a large panel covers the range, or a small one lies inside it.
  Vec3 GetFitPosition(Vec2 newPos);

  Handle<RectTransform> RangePanel;  // Without one, the canvas.
  Handle<RectTransform> MovePanel;
  bool AllowOutOfPanel = false;
  Vec2 rangeOffset{0};          // Added on each side of the range.
  bool ForceSyncMouse = false;  // The panel jumps to the fingers.
  bool LockX = false;
  bool LockY = false;
  bool EnableInertia = false;
  float InertiaIntensity = 2;
  bool EnableScale = false;
  float scaleSpeed = 12;  // Of the wheel.
  float minScale = 1;
  float maxScale = 10;
  float MoveDuration = 0.5f;   // Of the glide.
  float MoveDeltaTime = 0.1f;  // How recent a step must be to count for the glide.
  std::function<void(const PointerEvent&, DragAction)> DragEvent;
  bool isMoving = false;

 private:
  struct DragStep {
    double mDragTime = 0;
    Vec2 mDragValue{0};
  };

  void OnDisable() override;

  Object& Panel() const { return MovePanel->Owner(); }
  Vec2 ToParent(Vec2 pixel) const;
  Rect GetBounds() const;
  void Move(Vec2 oldPos, Vec2 curr);
  void Scale(Rect prevTouchBox, Rect currBox, Vec2 mouseLocalPos);
  // The point `about` stays where it is.
  void Zoom(float change, Vec2 about);
  void SetScale(Vec2 newScale);
  void Glide();

  std::map<int, Vec2> dic_Touch;  // Pixels, by pointer.
  std::array<DragStep, 16> steps_;
  std::size_t oldestStep_ = 0;
};
