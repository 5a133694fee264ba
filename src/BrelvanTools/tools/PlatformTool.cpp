/*
 * Passes store links on to AndroidTool, with RateForUs filling in the application id from the
 * settings; the installed check ignores its argument and answers false.
 */
#include "BrelvanTools/tools/PlatformTool.h"

#include "BrelvanTools/tools/AndroidTool.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace BrelvanTools {

void PlatformTool::Application_link(const std::string& pkgName, const std::string& marketPkg) {
  AndroidTool::Application_link(pkgName, marketPkg);
}

void PlatformTool::RateForUs() {
  AndroidTool::Application_link(engine::Service<platform::Settings>().applicationId, kAndroidStore);
}

bool PlatformTool::InstalledApk(const std::string&) { return false; }

}  // namespace BrelvanTools
