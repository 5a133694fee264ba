/*
 * Gives each control its rectangle and ties it to the system that feeds it events.
 */
#include "engine/ui/controls/Control.h"

#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/ControlSystem.h"

namespace engine {

void ReadField(const Json& json, const FieldContext&, Key& value) {
  const std::optional<Key> key = FindKey(json.String());
  if (!key) json.Fail("there is no key \"" + json.String() + "\"");
  value = *key;
}

void Control::OnAttached() {
  frame_ = &RectTransform::Ensure(Owner());
  // Hit testing searches an object's components for a control only where this is set.
  frame_->parts.hasControl = true;
  // Asked for its effect alone: the system must exist even if no key is bound.
  Service<ControlSystem>();
}

void Control::BindKeys(const std::vector<Key>& keys) {
  for (const Key key : keys) Service<ControlSystem>().Bind(key, *this);
}

}  // namespace engine
