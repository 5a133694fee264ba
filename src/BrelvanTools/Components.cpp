/*
 * Registers five component types, so that templates can name them. AdController is not among them,
 * because SDKManager adds it in code.
 */
#include "BrelvanTools/Components.h"

#include "BrelvanTools/SDK/AdsEvent.h"
#include "BrelvanTools/SDK/AdsPanel.h"
#include "BrelvanTools/SDK/OurAdsManager.h"
#include "BrelvanTools/SDK/SDKManager.h"
#include "BrelvanTools/promo/PromoManager.h"
#include "engine/scene/Registry.h"

void RegisterBrelvanToolsComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<BrelvanTools::SDKManager, BrelvanTools::AdsEvent>();
  registry.Add<BrelvanTools::OurAdsManager, BrelvanTools::AdsPanel>();
  registry.Add<BrelvanTools::PromoManager>();
}
