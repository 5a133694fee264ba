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
  if (peripherals && IsHttpAddress(address)) peripherals->OpenInBrowser(address);
}

}  // namespace platform
