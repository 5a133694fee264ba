#pragma once

#include "engine/core/Math.h"

namespace engine {

class Json;

// A name such as "top-left" or "fill-x", a point [x, y], or [x0, y0, x1, y1].
Rect ReadAnchors(const Json& json);

}  // namespace engine
