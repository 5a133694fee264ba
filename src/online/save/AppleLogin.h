#pragma once

#include <functional>
#include <string>

#include "services/Engine.h"

// Signs in with the other phone platform's account, whose answer comes back as "id;name", and remembers both.
class AppleLogin : public Component {
 public:
  // Whether the player is signed in, the user id and the user name.
  using Callback = std::function<void(bool, const std::string&, const std::string&)>;

  // The one on the lasting object "AppleLogin", made on first use.
  static AppleLogin& Instance();

  // Keeps `callback` for the answer.
  void Login(Callback callback);
  // The answer: each part that is not empty is stored.
  void LoginCallback(const std::string& str);

  static std::string GetAppleUserId();
  static std::string GetAppleUserName();

 private:
  void Awake() override;

  static inline Handle<AppleLogin> instance;
  Callback callback_;
};
