/*
 * Hands the stage's component types to the registry, one Add call for each. A new component needs
 * both its header in the list here and its own Add line in the function, or this call leaves it
 * unknown to the registry.
 */
#include "stage/Components.h"

#include "engine/scene/Registry.h"
#include "stage/BGManager.h"
#include "stage/BGcameraMove.h"
#include "stage/BeatDancer.h"
#include "stage/SpriteGlitchController.h"
#include "stage/props/BgMove.h"
#include "stage/props/CollectCoinsEff.h"
#include "stage/props/UIShiny.h"
#include "stage/props/dodge.h"
#include "stage/props/eventbgfade.h"
#include "stage/props/eventbgshake.h"
#include "stage/props/objmove.h"

void RegisterStageComponents(engine::Registry& registry) {
  registry.Add<BGManager>();
  registry.Add<BGcameraMove>();
  registry.Add<BeatDancer>();
  registry.Add<SpriteGlitchController>();
  registry.Add<BgMove>();
  registry.Add<CollectCoinsEff>();
  registry.Add<UIShiny>();
  registry.Add<dodge>();
  registry.Add<eventbgfade>();
  registry.Add<eventbgshake>();
  registry.Add<objmove>();
}
