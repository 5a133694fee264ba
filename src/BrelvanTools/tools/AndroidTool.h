#pragma once

#include <string>

namespace BrelvanTools {

// Android's side of the store links, and a few calls on the running activity, through the bridge. Without a
// bridge each does nothing, and answers nothing.
class AndroidTool {
 public:
  // Opens the store page of `appPkg` in the store app `marketPkg`. A failure, as when there is no store app,
  // goes unreported; an id that is not a package id opens nothing.
  static void Application_link(const std::string& appPkg, const std::string& marketPkg);
  static bool InstalledApk(const std::string& pgName);

  static void CallVoidFunction(const std::string& functionName);
  static std::string CallStringFunction(const std::string& functionName);
  // In pixels; 0 without one.
  static int GetAndroidStatusBarHeight();
};

}  // namespace BrelvanTools
