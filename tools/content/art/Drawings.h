#pragma once

#include "content/Plan.h"

namespace content {

// "X.svg" becomes one sprite, and "X.sheet.svg" a sheet of its symbols of the class "sprite".
void PlanDrawings(Plan& plan);

}  // namespace content
