#pragma once

#include "content/Plan.h"

namespace content {

// "X.gif.svg" becomes the animated GIF "X.gif": each of its symbols of the class "frame", in order, is a
// frame of the root's whole view, shown for its data-delay in seconds. The root's data-loops is the number
// of passes, 0 (the default) for without end.
void PlanAnimations(Plan& plan);

}  // namespace content
