#include "BrelvanTools/Components.h"

#include "BrelvanTools/SDK/AdsEvent.h"
#include "BrelvanTools/SDK/SDKManager.h"
#include "engine/scene/Registry.h"

void RegisterBrelvanToolsComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<BrelvanTools::SDKManager, BrelvanTools::AdsEvent>();
}
