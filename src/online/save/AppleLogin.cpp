/*
 * Splits the sign-in answer into id and name, stores both in the preferences, and passes them to
 * the kept callback, with success meaning a non-empty id.
 */
#include "online/save/AppleLogin.h"

#include "engine/io/Preferences.h"
#include "services/LastingObject.h"

namespace {

constexpr const char* kUserIdKey = "PlayerAppleUserId";
constexpr const char* kUserNameKey = "PlayerAppleUserName";

// An answer without a name leaves the stored one in place, though the callback gets an empty name.
void StoreIfGiven(const char* key, const std::string& value) {
  if (value.empty()) return;
  Service<Preferences>().SetString(key, value);
  Service<Preferences>().Save();
}

}  // namespace

AppleLogin& AppleLogin::Instance() { return instance ? *instance : CreateLasting<AppleLogin>("AppleLogin"); }

void AppleLogin::Awake() {
  if (instance) return Owner().Destroy();
  instance = this;
}

void AppleLogin::Login(Callback callback) { callback_ = std::move(callback); }

void AppleLogin::LoginCallback(const std::string& str) {
  // Any part after the second is not ours.
  const std::size_t idEnd = str.find(';');
  const std::string id = str.substr(0, idEnd);
  // "42;Ann;x" gives id "42" and, from 6 - 2 - 1, the three letters "Ann". With no second
  // semicolon the length is huge, and substr stops at the end.
  const std::string name =
      idEnd == std::string::npos ? "" : str.substr(idEnd + 1, str.find(';', idEnd + 1) - idEnd - 1);
  StoreIfGiven(kUserIdKey, id);
  StoreIfGiven(kUserNameKey, name);
  if (callback_) callback_(!id.empty(), id, name);
}

std::string AppleLogin::GetAppleUserId() { return Service<Preferences>().GetString(kUserIdKey); }

std::string AppleLogin::GetAppleUserName() { return Service<Preferences>().GetString(kUserNameKey); }
