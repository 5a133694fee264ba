#include "engine/Components.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RegisterComponents(Registry& registry) {
  // Drawing.
  registry.Add<Camera, SpriteRenderer>();

  // Interface.
  registry.Add<RectTransform>();
  registry.Add<CanvasGroup>();
  registry.Add<ClipMask>();

  // Motion.

  // Sound and video.
}

}  // namespace engine
