/*
 * Passes vibration and web addresses to the host's peripherals, if that service exists, and
 * otherwise does no more than log or ignore the call.
 */
#include "platform/desktop/DesktopBridge.h"

#include "engine/core/Log.h"
#include "engine/host/Peripherals.h"
#include "engine/io/http/WebAddress.h"
#include "engine/scene/World.h"

namespace platform {

using namespace engine;

void DesktopBridge::Vibrate(int milliseconds) {
  if (auto* peripherals = World::FindService<Peripherals>()) peripherals->Rumble(milliseconds);
}

void DesktopBridge::OpenAddress(const std::string& address) {
  log::Info("Opening {}", address);
  auto* peripherals = World::FindService<Peripherals>();
  // An address of another scheme gets no further than the log line above.
  if (peripherals && IsHttpAddress(address)) peripherals->OpenInBrowser(address);
}

void DesktopBridge::ViewInApp(const std::string& address, const std::string& package) {
  log::Info("Viewing in {}:", package);
  OpenAddress(address);
}

void DesktopBridge::CallActivity(const std::string& method) {
  log::Info("No activity to call {} on", method);
}

std::string DesktopBridge::CallActivityForText(const std::string& method) {
  // The caller must cope with an empty text, which is the answer for every method name.
  CallActivity(method);
  return {};
}

}  // namespace platform
