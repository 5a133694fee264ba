#include "stage/Components.h"

#include "engine/scene/Registry.h"

void RegisterStageComponents([[maybe_unused]] engine::Registry& registry) {
  // One line for each topic.
}
