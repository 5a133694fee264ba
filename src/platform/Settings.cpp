#include "platform/Settings.h"

namespace platform {

std::string Settings::Address(const std::string& setting) const {
  std::string address = !server.empty() ? server : !setting.empty() ? setting : embeddedServer;
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string Settings::PrivacyAddress() const {
  return server.empty() && !privacyPage.empty() ? privacyPage
                                                : Address(termsServer) + "/protocol/privacy.html";
}

}  // namespace platform
