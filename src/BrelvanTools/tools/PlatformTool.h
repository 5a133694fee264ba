#pragma once

#include <string>

namespace BrelvanTools {

// The store links as the game asks for them, whatever the phone.
class PlatformTool {
 public:
  static constexpr const char* kAndroidStore = "com.android.vending";

  static void Application_link(const std::string& pkgName, const std::string& marketPkg);
  // The game's own page in the store app.
  static void RateForUs();
  static bool InstalledApk(const std::string& pkgName);
};

}  // namespace BrelvanTools
