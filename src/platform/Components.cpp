#include "platform/Components.h"

#include "engine/scene/Registry.h"

void RegisterPlatformComponents(engine::Registry& registry) {
  // One line for each topic.
  (void)registry;
}
