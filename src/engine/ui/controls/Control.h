#pragma once

#include <string>
#include <vector>

#include "engine/scene/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/PointerRoles.h"

namespace engine {

class Json;
struct FieldContext;
enum class Key : int;

// A key as a template writes it: by SDL's name for it.
void ReadField(const Json& json, const FieldContext&, Key& value);

// A component whose rectangle catches pointers while it is enabled. A subclass takes the roles that it needs.
class Control : public Component {
 public:
  RectTransform& Frame() const { return *frame_; }

  // What a tap on it would call now.
  virtual std::vector<const Signal*> TapSignals() const { return {}; }

 protected:
  void OnAttached() override;
  // Each of them presses it as a finger would, and only while one could.
  void BindKeys(const std::vector<Key>& keys);

 private:
  RectTransform* frame_ = nullptr;
};

}  // namespace engine
