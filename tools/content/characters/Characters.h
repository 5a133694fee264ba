#pragma once

#include "content/Plan.h"

namespace content {

// "X.character.json" becomes the sheet "X" and the controller "X_sprite". Its icons, portrait, free-play
// picture and song covers go to the built-in resources.
void PlanCharacters(Plan& plan);

}  // namespace content
