#pragma once

#include "engine/io/http/Http.h"
#include "platform/Settings.h"
#include "services/Engine.h"

// What an address setting comes to in this run.
inline std::string AddressOf(std::string platform::Settings::*setting) {
  const auto& settings = Service<platform::Settings>();
  return settings.Address(settings.*setting);
}

// Waits for the end of a transfer, whatever its outcome.
inline Wait UntilDone(const HttpTransfer& transfer) {
  return Until([&transfer] { return transfer.IsDone(); });
}
