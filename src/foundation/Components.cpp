#include "foundation/Components.h"

#include "engine/scene/Registry.h"

void RegisterFoundationComponents([[maybe_unused]] engine::Registry& registry) {
  // One line for each topic.
}
