#pragma once

#include "content/Plan.h"

namespace content {

// Adds the work of every kind of source.
void PlanEverything(Plan& plan);

}  // namespace content
