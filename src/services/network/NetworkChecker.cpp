#include "services/network/NetworkChecker.h"

#include "services/network/Requests.h"

using namespace std::chrono_literals;

std::vector<std::string> NetworkChecker::commonurls() {
  const auto& settings = Service<platform::Settings>();
  std::vector<std::string> addresses;
  for (const std::string& site : settings.probeSites) addresses.push_back(settings.Address(site));
  return addresses;
}

Routine NetworkChecker::CheckGoogleConnectivity(std::function<void(bool)> onComplete) {
  const std::vector<std::string> sites = commonurls();
  const auto probe = Service<Http>().Send(
      {.url = sites[urlindex % sites.size()], .method = HttpMethod::Head, .timeout = 10s});
  co_await UntilDone(*probe);
  if (probe->Succeeded()) {
    Log::Info("Network is ok....");
  } else {
    Log::Info("Network failed....");
    ++urlindex;
  }
  onComplete(probe->Succeeded());
}
