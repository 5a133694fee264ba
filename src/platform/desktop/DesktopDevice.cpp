/*
 * Judges whether the game's servers can be reached from where they are and from the state of the
 * network interfaces, without sending anything.
 */
#include "platform/desktop/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/host/ScreenSaver.h"
#include "engine/io/http/Http.h"
#include "engine/io/http/WebAddress.h"

namespace platform {
namespace {

bool LeadsOutside(const ifaddrs& link) {
  // An interface may come without an address, and its pointer is then null.
  const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) &&
         !(link.ifa_flags & IFF_LOOPBACK);
}

bool HasLiveInterface() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return false;
  const ifaddrs* link = links;
  while (link && !LeadsOutside(*link)) link = link->ifa_next;
  // `link` points into the list, so it is tested before the list is freed.
  const bool found = link != nullptr;
  freeifaddrs(links);
  return found;
}

}  // namespace

Network DesktopDevice::Reachability() const {
  if (engine::Http::IsOffline()) return Network::None;
  const auto isHere = [&](const std::string& setting) {
    const std::string address = settings_.Address(setting);
    return address.empty() || engine::IsLoopbackAddress(address);
  };
  const bool serversAreHere = isHere(settings_.configServer) && isHere(settings_.contentServer);
  return serversAreHere || HasLiveInterface() ? Network::Local : Network::None;
}

void DesktopDevice::SetNeverSleep(bool never) { engine::AllowScreenSaver(!never); }

}  // namespace platform
