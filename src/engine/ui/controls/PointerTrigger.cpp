/*
 * Turns pointer events into signals and counts the presses still held, so that several fingers
 * give several downs but one up.
 */
#include "engine/ui/controls/PointerTrigger.h"

#include <utility>

#include "engine/scene/Schema.h"

namespace engine {

void PointerTrigger::Describe(Schema<PointerTrigger>& schema) {
  schema.Field("onDown", &PointerTrigger::onDown);
  schema.Field("onUp", &PointerTrigger::onUp);
  schema.Field("onClick", &PointerTrigger::onClick);
  schema.Field("keys", &PointerTrigger::BindKeys);
}

void PointerTrigger::OnPointerDown(const PointerEvent&) {
  ++holders_;
  onDown();
}

void PointerTrigger::OnPointerUp(const PointerEvent&) {
  if (holders_ > 0 && --holders_ == 0) onUp();
}

void PointerTrigger::OnDisable() {
  // The count is cleared before the signal goes out, so an up that arrives later finds no holder.
  if (std::exchange(holders_, 0) > 0) onUp();
}

}  // namespace engine
