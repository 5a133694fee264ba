#include "app/Components.h"

#include "engine/scene/Registry.h"

namespace app {

// Each floor that has components lists them in a Components.cpp of its own, called from here.
void RegisterComponents([[maybe_unused]] engine::Registry& registry) {}

}  // namespace app
