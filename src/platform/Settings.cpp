#include "platform/Settings.h"

namespace platform {

std::string Settings::Address(const std::string& setting) const {
  std::string address = !server.empty() ? server : !setting.empty() ? setting : embeddedServer;
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace platform
