#pragma once

#include "engine/host/Input.h"
#include "engine/ui/controls/Receivers.h"

namespace engine {

// Turns the life of one pointer, from down to up, into events.
class Gesture {
 public:
  explicit Gesture(const Pointer& pointer) : pointerId_(pointer.id), start_(pointer.position) {}

  int PointerId() const { return pointerId_; }
  // Called in each frame of the pointer's life.
  void Follow(const Pointer& pointer);

 private:
  void Begin(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void End(const PointerEvent& event, bool cancelled);
  void Hover(Object* hit, const PointerEvent& event);
  void BeginDrag(const PointerEvent& event);
  bool PressStillHolds(Vec2 position) const;

  int pointerId_;
  Vec2 start_;
  Receivers<PressHandler> pressed_;
  Receivers<HoverHandler> hovered_;
  Receivers<DragHandler> draggable_;
  bool dragging_ = false;
};

}  // namespace engine
