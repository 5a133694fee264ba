#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Schema.h"

namespace engine {

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Inherit<Button>();
  schema.Field("isOn", &Toggle::SetOnSilently);
  schema.Field("checkMark", &Toggle::SetCheckMark);
  schema.Field("onChanged", &Toggle::onChanged);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  onChanged();
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  if (checkMark_) checkMark_->SetActive(on);
}

void Toggle::SetCheckMark(Handle<Object> checkMark) {
  checkMark_ = checkMark;
  SetOnSilently(on_);
}

std::vector<const Signal*> Toggle::TapSignals() const {
  if (!IsInteractable()) return {};
  return {&onChanged, &onClick};
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) SetOn(!on_);
  Button::OnPointerClick(event);
}

}  // namespace engine
