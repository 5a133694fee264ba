#include "stage/Components.h"

#include "engine/scene/Registry.h"
#include "stage/BGManager.h"
#include "stage/BGcameraMove.h"
#include "stage/BeatDancer.h"
#include "stage/SpriteGlitchController.h"

void RegisterStageComponents(engine::Registry& registry) {
  registry.Add<BGManager>();
  registry.Add<BGcameraMove>();
  registry.Add<BeatDancer>();
  registry.Add<SpriteGlitchController>();
}
