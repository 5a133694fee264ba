#include "menus/Components.h"

#include "engine/scene/Registry.h"
#include "menus/loading/LoadPanel.h"

void RegisterMenusComponents(engine::Registry& registry) { registry.Add<LoadPanel>(); }
