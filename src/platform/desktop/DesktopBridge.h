#pragma once

#include "platform/AndroidBridge.h"

namespace platform {

// Stands in for the phone's system with what a desktop has.
class DesktopBridge : public AndroidBridge {
 public:
  // Rumbles a controller, if there is one.
  void Vibrate(int milliseconds) override;
  // The game asks for none, so none has been granted.
  bool HasPermission(std::string_view) const override { return false; }
  // Logs it, and opens it in the browser when it is http or https.
  void OpenAddress(const std::string& address) override;
  // A desktop has no store app: the address is treated as any other.
  void ViewInApp(const std::string& address, const std::string& package) override;

  // There is no activity: these are logged, and answer nothing.
  void CallActivity(const std::string& method) override;
  std::string CallActivityForText(const std::string& method) override;
  // A window has no status bar.
  int StatusBarHeight() const override { return 0; }
};

}  // namespace platform
