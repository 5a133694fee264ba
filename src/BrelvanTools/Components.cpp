#include "BrelvanTools/Components.h"

#include "BrelvanTools/promo/PromoManager.h"
#include "engine/scene/Registry.h"

void RegisterBrelvanToolsComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<BrelvanTools::PromoManager>();
}
