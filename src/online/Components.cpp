#include "online/Components.h"

#include "engine/scene/Registry.h"

void RegisterOnlineComponents(engine::Registry& registry) {
  // One line for each topic.
  (void)registry;
}
