#include "services/network/NetworkTool.h"

#include "engine/core/Clock.h"
#include "platform/Device.h"
#include "services/network/Requests.h"

using namespace std::chrono_literals;
using platform::Settings;

namespace {

Ref<HttpTransfer> Touch(std::string url, std::chrono::seconds timeout) {
  return Service<Http>().Send({.url = std::move(url), .timeout = timeout, .keepBody = false});
}

}  // namespace

bool NetworkTool::IsNetworkReachability() {
  return Service<platform::Device>().Reachability() != platform::Network::None;
}

Routine NetworkTool::CheckNetwork(std::function<void(bool)> action) {
  co_await Seconds(2);
  const auto terms = Touch(AddressOf(&Settings::termsServer) + "/protocol/tos.txt", 5s);
  co_await UntilDone(*terms);
  pingState = IsNetworkReachability();
  action(pingState);
}

Routine NetworkTool::GetNetDateTime(std::function<void(DateTime)> doneAction) {
  const auto page = Touch(AddressOf(&Settings::timeSite), 3s);
  co_await UntilDone(*page);
  const auto told = page->Succeeded() ? DateTime::TryParse(page->Header("Date").value_or("")) : std::nullopt;
  netTime = told.value_or(DeviceTime());
  if (told) Log::Info("当前网络时间 {}", netTime.ToString());
  if (doneAction) doneAction(netTime);
}

DateTime NetworkTool::DeviceTime() { return DateTime::FromUtc(World::Current().GetClock().Date()); }
