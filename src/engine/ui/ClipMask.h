#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// Hides, from the eye and from pointers, whatever of its object and all below it lies outside its rectangle.
class ClipMask : public Component {
 private:
  void OnAttached() override { RectTransform::Ensure(Owner()).parts.mask = this; }
};

}  // namespace engine
