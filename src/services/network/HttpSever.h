#pragma once

#include "engine/io/http/HttpRequest.h"
#include "services/Engine.h"

// Checks the replies of the maker's servers, and is the client of its account server.
class HttpSever : public Component {
 public:
  // `reply` is empty when the request itself failed.
  using Answer = std::function<void(bool ok, const std::string& reply)>;

  static HttpSever& Instance();

  // Whether the text is a JSON object whose "head"."code" reads 200.
  bool CheckDataCode(std::string_view data) const;

  // Each of these sends nothing, and never answers, when its first argument is empty.
  void QuickLogin(const std::string& IMEI, const std::string& user_name, Answer action);
  void ThridLogin(const std::string& openID, const std::string& user_name, Answer action);
  void GetUserInfo(const std::string& userId, Answer action);
  void UpdateUserInfo(const std::string& userId, const std::string& gameData, Answer action);

  Routine Server_Post(std::string url, std::vector<HttpField> form, Answer action);
  Routine Server_Get(std::string url, Answer action);

  std::string httpUrl;

 private:
  void Awake() override;
  void StartFor(const std::string& id, Routine request);
  Routine Exchange(HttpRequest request, Answer action);

  static inline Handle<HttpSever> _instance;
};
