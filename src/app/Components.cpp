#include "app/Components.h"

#include "app/ShowPanel.h"
#include "engine/Components.h"
#include "engine/scene/Registry.h"
#include "foundation/Components.h"
#include "menus/Components.h"
#include "play/Components.h"
#include "services/Components.h"
#include "stage/Components.h"

namespace app {

void RegisterComponents(engine::Registry& registry) {
  engine::RegisterComponents(registry);
  RegisterServicesComponents(registry);
  RegisterFoundationComponents(registry);
  RegisterPlayComponents(registry);
  RegisterStageComponents(registry);
  RegisterMenusComponents(registry);
  registry.Add<ShowPanel>();
}

}  // namespace app
