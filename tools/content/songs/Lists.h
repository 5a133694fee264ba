#pragma once

#include "content/Plan.h"

namespace content {

// The catalogue, from the songs; the week files, from weeks.json; and the check of the skin list.
void PlanLists(Plan& plan);

}  // namespace content
