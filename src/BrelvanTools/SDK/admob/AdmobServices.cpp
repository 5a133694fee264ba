/*
 * Looks the ad and consent services up anew at each call, so a device that lacks one gives null or
 * false to its callers.
 */
#include "BrelvanTools/SDK/admob/AdmobServices.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace BrelvanTools {

platform::MobileAds* FindMobileAds() {
  auto* ads = engine::World::FindService<platform::MobileAds>();
  if (!ads) engine::log::Info("The first ad network is not supported here.");
  return ads;
}

bool CanRequestAds() {
  const auto* consent = engine::World::FindService<platform::ConsentInformation>();
  return consent && consent->CanRequestAds();
}

}  // namespace BrelvanTools
