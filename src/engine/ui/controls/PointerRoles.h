#pragma once

#include "engine/core/Math.h"

// What a component implements to hear of pointers. An event goes to the nearest object, on or above the one
// that was hit, that has running components in the role, and to all of those.
namespace engine {

// Positions are screen pixels from the bottom left. The event of a key has neither id nor positions.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 delta{0};    // Since the last frame.
  float wheel = 0;  // Notches, upwards.
};

// Every down is followed by an up, wherever the pointer is by then. A click follows that up if the pointer
// was lifted over the object and has dragged nothing.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// Only a pointer that is down is anywhere, so lifting it is an exit too.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

// A drag begins once a pointer has moved a little, and ends the press of any control below the dragged one.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // While it is, a pointer catches it at once instead of pressing what happens to be passing.
  virtual bool IsGliding() const { return false; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace engine
