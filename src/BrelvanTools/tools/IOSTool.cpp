/*
 * Builds a review page address from the configured store host and the encoded id, and hands it to
 * the bridge service. Without that service nothing happens, and the installed check answers false
 * for any package.
 */
#include "BrelvanTools/tools/IOSTool.h"

#include "engine/io/http/WebAddress.h"
#include "engine/scene/World.h"
#include "platform/AndroidBridge.h"
#include "platform/Settings.h"

namespace BrelvanTools {

bool IOSTool::installedApk(const std::string&) { return false; }

void IOSTool::Application_link(const std::string& appid) {
  auto* bridge = engine::World::FindService<platform::AndroidBridge>();
  if (!bridge) return;
  // Encoded, so that the id cannot add to the query.
  bridge->OpenAddress("itms-apps://" + engine::Service<platform::Settings>().appStoreHost +
                      "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
                      engine::PercentEncode(appid));
}

}  // namespace BrelvanTools
