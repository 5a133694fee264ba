#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/controls/PointerRoles.h"

namespace engine {

// Follows the one pointer that drags something: how far it moves in an object's space, and how fast.
class DragTracker {
 public:
  // Units a second. Above it, a touch stops a list rather than pressing what is in it.
  static constexpr float kGlidingSpeed = 200;

  bool IsDragging() const { return pointerId_.has_value(); }
  // Units a second of real time, over the last moments.
  Vec2 Velocity() const { return velocity_; }

  // These ignore any pointer but the first.
  void Begin(const PointerEvent& event);
  Vec2 Move(const PointerEvent& event, const Object& space);
  // Says whether that ended the drag.
  bool End(const PointerEvent& event);

 private:
  void Measure(Vec2 movement);

  std::optional<int> pointerId_;
  Vec2 velocity_{0};
  double measuredAt_ = 0;
};

}  // namespace engine
