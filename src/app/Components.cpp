/*
 * Fills one registry by calling the register function of the engine and then of each module in
 * turn, and adds the app's own ShowPanel at the end. A new module needs its call here for its
 * components to be registered by this function.
 */
#include "app/Components.h"

#include "BrelvanTools/Components.h"
#include "app/ShowPanel.h"
#include "engine/Components.h"
#include "engine/scene/Registry.h"
#include "foundation/Components.h"
#include "menus/Components.h"
#include "online/Components.h"
#include "platform/Components.h"
#include "play/Components.h"
#include "services/Components.h"
#include "stage/Components.h"

namespace app {

void RegisterComponents(engine::Registry& registry) {
  engine::RegisterComponents(registry);
  RegisterPlatformComponents(registry);
  RegisterServicesComponents(registry);
  RegisterFoundationComponents(registry);
  RegisterBrelvanToolsComponents(registry);
  RegisterPlayComponents(registry);
  RegisterOnlineComponents(registry);
  RegisterStageComponents(registry);
  RegisterMenusComponents(registry);
  registry.Add<ShowPanel>();
}

}  // namespace app
