/*
 * Hands the engine's registry the component types of this part of the program, grouped by folder:
 * promotion first, then save.
 */
#include "online/Components.h"

#include "engine/scene/Registry.h"
#include "online/promo/AdItem.h"
#include "online/promo/AppIcon.h"
#include "online/promo/KinefoImage.h"
#include "online/save/AppleLogin.h"
#include "online/save/GPGSSaveManager.h"

void RegisterOnlineComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<AppIcon, AdItem, KinefoImage>();
  registry.Add<AppleLogin, GPGSSaveManager>();
}
