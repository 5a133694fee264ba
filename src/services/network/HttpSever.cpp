#include "services/network/HttpSever.h"

#include "engine/io/Json.h"
#include "engine/io/http/WebAddress.h"
#include "services/LastingObject.h"
#include "services/network/Requests.h"

HttpSever& HttpSever::Instance() { return _instance ? *_instance : CreateLasting<HttpSever>("HttpSever"); }

void HttpSever::Awake() {
  _instance = this;
  Owner().KeepAcrossScenes();
  httpUrl = AddressOf(&platform::Settings::accountServer);
}

bool HttpSever::CheckDataCode(std::string_view data) const {
  try {
    const Json code = Json::Parse(data, "reply")["head"]["code"];
    return code == Json("200") || code == Json(200);
  } catch (const Error&) {
    return false;
  }
}

void HttpSever::QuickLogin(const std::string& IMEI, const std::string& user_name, Answer action) {
  StartFor(IMEI, Server_Post(httpUrl, {{"imei", IMEI}, {"user_name", user_name}}, action));
}

void HttpSever::ThridLogin(const std::string& openID, const std::string& user_name, Answer action) {
  StartFor(openID, Server_Post(httpUrl + "/third", {{"openid", openID}, {"user_name", user_name}}, action));
}

void HttpSever::GetUserInfo(const std::string& userId, Answer action) {
  StartFor(userId,
           Server_Get(fmt::format("{0}/user/msg?user_id={1}&aim_user_id={1}", httpUrl, PercentEncode(userId)),
                      action));
}

void HttpSever::UpdateUserInfo(const std::string& userId, const std::string& gameData, Answer action) {
  StartFor(userId,
           Server_Post(httpUrl + "/userupdate", {{"user_id", userId}, {"per_data", gameData}}, action));
}

void HttpSever::StartFor(const std::string& id, Routine request) {
  if (id.empty()) return Log::Error("发送数据为空");
  StartRoutine(std::move(request));
}

Routine HttpSever::Server_Post(std::string url, std::vector<HttpField> form, Answer action) {
  return Exchange({std::move(url), HttpMethod::Post, std::move(form)}, std::move(action));
}

Routine HttpSever::Server_Get(std::string url, Answer action) {
  return Exchange({std::move(url)}, std::move(action));
}

Routine HttpSever::Exchange(HttpRequest request, Answer action) {
  request.timeout = std::chrono::seconds(30);
  const auto transfer = Service<Http>().Send(request);
  co_await UntilDone(*transfer);
  if (transfer->Succeeded()) {
    action(CheckDataCode(transfer->Body()), transfer->Body());
  } else {
    Log::Error("{}  {}", request.url, transfer->ErrorText());
    action(false, "");
  }
}
