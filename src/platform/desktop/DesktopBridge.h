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
};

}  // namespace platform
