#include "app/Components.h"

#include "engine/Components.h"

namespace app {

// Each floor that has components lists them in a Components.cpp of its own, called from here.
void RegisterComponents(engine::Registry& registry) { engine::RegisterComponents(registry); }

}  // namespace app
