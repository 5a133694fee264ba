#pragma once

#include "engine/core/Math.h"

namespace engine {

class Json;
struct FieldContext;

// Anchors as a template writes them. A name such as "top-left" or "fill-x", a point [x, y], or [x0, y0, x1,
// y1].
struct AnchorField {
  Rect anchors;
};

void ReadField(const Json& json, const FieldContext&, AnchorField& value);

}  // namespace engine
