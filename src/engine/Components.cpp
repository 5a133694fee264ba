#include "engine/Components.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterComponents(Registry& registry) {
  // Drawing.
  registry.Add<Camera, SpriteRenderer>();

  // Interface.

  // Motion.

  // Sound and video.
}

}  // namespace engine
