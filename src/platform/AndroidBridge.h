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
  // Starts the application `package` on a view of the address, as a store page is opened in the store's own
  // app. Throws when there is no such application.
  virtual void ViewInApp(const std::string& address, const std::string& package) = 0;

  // A method of the running activity that takes nothing, by name; the second answers with its text.
  virtual void CallActivity(const std::string& method) = 0;
  virtual std::string CallActivityForText(const std::string& method) = 0;
  // The height of the system's status bar in pixels; 0 when there is none.
  virtual int StatusBarHeight() const = 0;
};

}  // namespace platform
