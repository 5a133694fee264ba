/*
 * Converts a pointer's pixels into units of an object's space and keeps a smoothed velocity. Begin
 * claims the pointer, Move measures each step and End lets go.
 */
#include "engine/ui/controls/DragTracker.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Seconds after which a movement has all but stopped counting towards the velocity.
constexpr float kMemory = 0.04f;

}  // namespace

void DragTracker::Begin(const PointerEvent& event) {
  if (pointerId_) return;
  pointerId_ = event.pointerId;
  velocity_ = Vec2(0);
  // Set one frame back, so that a Move in this same frame has a length of time to divide by.
  measuredAt_ = Time::RealNow() - Time::RealDelta();
}

Vec2 DragTracker::Move(const PointerEvent& event, const Object& space) {
  const Canvas* canvas = Canvas::Of(space);
  if (pointerId_ != event.pointerId || !canvas) return Vec2(0);
  const std::optional<Vec2> from = canvas->PixelToLocal(space, event.position - event.delta);
  const std::optional<Vec2> to = canvas->PixelToLocal(space, event.position);
  if (!from || !to) return Vec2(0);
  Measure(*to - *from);
  return *to - *from;
}

bool DragTracker::End(const PointerEvent& event) {
  if (pointerId_ != event.pointerId) return false;
  pointerId_.reset();
  // Gesture sends no drag while a finger rests, so the pause is counted here: 0.08 s leaves about
  // 14% of the velocity.
  Measure(Vec2(0));
  return true;
}

void DragTracker::Measure(Vec2 movement) {
  const auto seconds = static_cast<float>(Time::RealNow() - std::exchange(measuredAt_, Time::RealNow()));
  // The longer the step, the less the old velocity weighs: after 0.04 s it keeps about 37%.
  if (seconds > 0) velocity_ = glm::mix(movement / seconds, velocity_, std::exp(-seconds / kMemory));
}

}  // namespace engine
