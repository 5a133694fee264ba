#include "online/Components.h"

#include "engine/scene/Registry.h"
#include "online/promo/AdItem.h"
#include "online/promo/AppIcon.h"
#include "online/promo/KinefoImage.h"

void RegisterOnlineComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<AppIcon, AdItem, KinefoImage>();
}
