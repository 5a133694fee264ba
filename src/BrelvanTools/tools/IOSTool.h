#pragma once

#include <string>

namespace BrelvanTools {

// The store link of the other phone platform, which this build keeps but never takes.
class IOSTool {
 public:
  static bool installedApk(const std::string& pkgName);
  // The review page of the app `appid` in that platform's store.
  static void Application_link(const std::string& appid);
};

}  // namespace BrelvanTools
