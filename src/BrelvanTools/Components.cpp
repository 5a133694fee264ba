#include "BrelvanTools/Components.h"

#include "engine/scene/Registry.h"

void RegisterBrelvanToolsComponents(engine::Registry& registry) {
  // One line for each topic.
  (void)registry;
}
