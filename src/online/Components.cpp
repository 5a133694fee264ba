#include "online/Components.h"

#include "engine/scene/Registry.h"
#include "online/save/AppleLogin.h"
#include "online/save/GPGSSaveManager.h"

void RegisterOnlineComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<AppleLogin, GPGSSaveManager>();
}
