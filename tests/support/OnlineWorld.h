#pragma once

#include <thread>

#include "engine/io/http/Http.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace test {

// A world with settings and a device, whose every address leads to a server that the test sets up.
class OnlineWorld : public TestWorld {
 public:
  OnlineWorld() { world.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(settings)); }

  // Runs frames that take no game time until every request has been answered.
  void Settle() {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame(0);
    } while (engine::Http::ActiveTransfers() > 0);
  }

  LoopbackServer server;
  platform::Settings& settings = world.Provide(std::make_shared<platform::Settings>(
      platform::Settings{.version = "1", .dataDir = resources / "data", .embeddedServer = server.Url()}));
};

}  // namespace test
