#include "engine/Components.h"

#include "engine/scene/Registry.h"

namespace engine {

void RegisterComponents([[maybe_unused]] Registry& registry) {
  // Drawing.

  // Interface.

  // Motion.

  // Sound and video.
}

}  // namespace engine
