#include "play/Components.h"

#include "engine/scene/Registry.h"

void RegisterPlayComponents([[maybe_unused]] engine::Registry& registry) {
  // One line for each topic.
}
