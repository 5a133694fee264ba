/*
 * Turns pointer events into a press depth and draws the button's look from it. A press sets the
 * depth to 1 at once; when no holder is left, LateUpdate lets it sink back to 0 and then has
 * nothing to do.
 */
#include "engine/ui/controls/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.78f;
constexpr float kPressedScale = 0.95f;
constexpr float kRiseSeconds = 0.1f;
constexpr Color kDimmed{0.7f, 0.7f, 0.7f, 0.55f};

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Field("onClick", &Button::onClick);
  schema.Field("feedback", &Button::feedback);
  schema.Field("interactable", &Button::SetInteractable);
  schema.Field("keys", &Button::BindKeys);
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Show();
}

std::vector<const Signal*> Button::TapSignals() const {
  if (!interactable_) return {};
  return {&onClick};
}

void Button::OnPointerDown(const PointerEvent&) {
  ++holders_;
  depth_ = 1;
  Show();
}

// Several pointers or keys may hold it together. A release can also come after OnDisable has
// cleared the count; at -1, the next press would not count as held.
void Button::OnPointerUp(const PointerEvent&) { holders_ = std::max(holders_ - 1, 0); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_) onClick();
}

void Button::OnDisable() {
  holders_ = 0;
  depth_ = 0;
  Show();
}

void Button::LateUpdate() {
  if (holders_ > 0 || depth_ == 0) return;
  // A frame of 0.025 s takes 0.25 off the depth.
  depth_ = std::max(depth_ - Time::RealDelta() / kRiseSeconds, 0.0f);
  Show();
}

void Button::Show() {
  // Resets the look first, so that nothing stays behind when the early return is taken.
  ControlLook& look = Frame().look = {};
  if (!feedback || !IsRunning()) return;
  const float brightness = std::lerp(1.0f, kPressedBrightness, depth_);
  look.tint = interactable_ ? Color{brightness, brightness, brightness, 1} : kDimmed;
  if (interactable_) look.scale = std::lerp(1.0f, kPressedScale, depth_);
}

}  // namespace engine
