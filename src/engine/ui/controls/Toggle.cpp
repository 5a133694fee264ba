/*
 * Flips a state when clicked while interactable, and mirrors it in the active flag of a linked
 * object.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Schema.h"

namespace engine {

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Inherit<Button>();
  schema.Field("checkMark", &Toggle::SetCheckMark);
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (checkMark_) checkMark_->SetActive(on);
}

void Toggle::SetCheckMark(Handle<Object> checkMark) {
  checkMark_ = checkMark;
  SetOn(on_);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) SetOn(!on_);
  // Passed on after the flip, so whatever Button runs for the click reads the new state.
  Button::OnPointerClick(event);
}

}  // namespace engine
