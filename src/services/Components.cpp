#include "services/Components.h"

#include "engine/scene/Registry.h"

void RegisterServicesComponents([[maybe_unused]] engine::Registry& registry) {
  // One line for each topic.
}
