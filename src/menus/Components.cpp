#include "menus/Components.h"

#include "engine/scene/Registry.h"

void RegisterMenusComponents([[maybe_unused]] engine::Registry& registry) {
  // One line for each topic.
}
