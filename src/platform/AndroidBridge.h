#pragma once

#include <string>
#include <string_view>

namespace platform {

// The calls that the game makes into the phone's system. A service.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  virtual void Vibrate(int milliseconds) = 0;
  // By its full name, such as "android.permission.RECORD_AUDIO". It never asks the player.
  virtual bool HasPermission(std::string_view permission) const = 0;
  // Hands an address to whichever application takes it.
  virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace platform
