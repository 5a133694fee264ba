#include "engine/Components.h"

#include "engine/motion/animator/Animator.h"
#include "engine/motion/particles/ParticleSystem.h"
#include "engine/motion/triggers/BoxTrigger.h"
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
  registry.Add<Animator, BoxTrigger, ParticleSystem>();

  // Sound and video.
}

}  // namespace engine
