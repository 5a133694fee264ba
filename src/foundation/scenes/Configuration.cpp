/*
 * Asks the configuration server for settings, in routines that wait for the reply without blocking
 * the frame. Both send through Ask and accept only what ObjectIn can read as a JSON object;
 * otherwise they end early.
 */
#include "foundation/scenes/Configuration.h"

#include "engine/io/Json.h"
#include "engine/io/http/WebAddress.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/SaveData.h"
#include "services/network/HttpSever.h"
#include "services/network/Requests.h"

namespace {

Ref<HttpTransfer> Ask(const std::string& path) {
  return Service<Http>().Send({.url = AddressOf(&platform::Settings::configServer) + path});
}

// Gives nothing for a failed transfer, for text that does not parse and for JSON that is not an
// object, so callers have one case to test.
std::optional<Json> ObjectIn(const HttpTransfer& reply) {
  if (!reply.Succeeded()) return std::nullopt;
  try {
    if (Json json = Json::Parse(reply.Body(), "configuration"); json.IsObject()) return json;
  } catch (const Error& failure) {
    Log::Warning("{}", failure.what());
  }
  return std::nullopt;
}

}  // namespace

Routine FetchContentAddress() {
  // Set before the request, so that downloads have an address while it runs and after any early
  // end.
  DataManager::downloadPath = AddressOf(&platform::Settings::contentServer);
  const auto reply = Ask("/updateurl");
  co_await UntilDone(*reply);
  const std::optional<Json> json = ObjectIn(*reply);
  if (!json) co_return;
  // The data is looked at only when CheckDataCode accepts the reply; a null pointer then carries a
  // refusal or a missing field down to the last test.
  const Json* data = HttpSever::Instance().CheckDataCode(reply->Body()) ? json->Find("data") : nullptr;
  const Json* url = data ? data->Find("url") : nullptr;
  if (url && url->IsString() && IsHttpAddress(url->String())) DataManager::downloadPath = url->String();
  Log::Info("url: {}", DataManager::downloadPath);
}

Routine FetchBannerPosition() {
  const auto reply = Ask("/updatepos");
  co_await UntilDone(*reply);
  if (!ObjectIn(*reply)) co_return;
  SaveData::Instance().IsBannerPosBottom = true;
  Log::Info("BottomBanner：True");
}
