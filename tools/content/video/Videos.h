#pragma once

#include "content/Plan.h"

namespace content {

// X.video.json becomes X.webm.
void PlanVideos(Plan& plan);

}  // namespace content
