/*
 * Answers each id by reading the platform settings at the moment of the call, so no id is cached
 * here.
 */
#include "BrelvanTools/SDK/admob/AdmobID.h"

#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace BrelvanTools {
namespace {

const platform::Settings& Settings() { return engine::Service<platform::Settings>(); }

}  // namespace

std::string AdmobID::appId() { return Settings().adAppId; }
// Reads the same setting as bannerId_auto, so the two banner kinds differ in the conditions for a
// load, not in the unit.
std::string AdmobID::bannerId_origin() { return Settings().adBannerUnit; }
std::string AdmobID::bannerId_auto() { return Settings().adBannerUnit; }
std::string AdmobID::interId_auto() { return Settings().adInterstitialUnit; }
std::string AdmobID::rewardId_auto() { return Settings().adRewardedUnit; }
std::string AdmobID::rewardInterId_auto() { return Settings().adRewardedInterstitialUnit; }
std::string AdmobID::appopenId_auto() { return Settings().adAppOpenUnit; }
std::string AdmobID::nativeId_auto() { return Settings().adNativeUnit; }

}  // namespace BrelvanTools
