#include "BrelvanTools/tools/AndroidTool.h"

#include "BrelvanTools/tools/PackageId.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/AndroidBridge.h"

namespace BrelvanTools {

namespace {

// Tells the store which game sent the player.
constexpr std::string_view kReferrer = "refer_from_zub5";

platform::AndroidBridge* Bridge() { return engine::World::FindService<platform::AndroidBridge>(); }

}  // namespace

void AndroidTool::Application_link(const std::string& appPkg, const std::string& marketPkg) {
  // The id comes from the promotion list, and would otherwise shape the address.
  if (!IsPackageId(appPkg)) {
    engine::log::Warning("Not opening the store page of \"{}\", which is no package id", appPkg);
    return;
  }
  auto* bridge = Bridge();
  if (!bridge) return;
  try {
    bridge->ViewInApp("market://details?id=" + appPkg + "&referrer=" + std::string(kReferrer), marketPkg);
  } catch (const std::exception&) {
    // Without the store app nothing opens, and the player carries on.
  }
}

bool AndroidTool::InstalledApk(const std::string&) { return false; }

void AndroidTool::CallVoidFunction(const std::string& functionName) {
  if (auto* bridge = Bridge()) bridge->CallActivity(functionName);
}

std::string AndroidTool::CallStringFunction(const std::string& functionName) {
  auto* bridge = Bridge();
  return bridge ? bridge->CallActivityForText(functionName) : std::string();
}

int AndroidTool::GetAndroidStatusBarHeight() {
  auto* bridge = Bridge();
  const int height = bridge ? bridge->StatusBarHeight() : 0;
  return height > 0 ? height : 0;
}

}  // namespace BrelvanTools
