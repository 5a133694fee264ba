#pragma once

#include <string>

namespace BrelvanTools {

// The first ad network's app id and ad unit ids, which belong to the maker's ad account. They are settings;
// both banner requests use the one banner unit. Main thread.
struct AdmobID {
  static std::string appId();
  static std::string bannerId_origin();
  static std::string bannerId_auto();
  static std::string interId_auto();
  static std::string rewardId_auto();
  static std::string rewardInterId_auto();
  static std::string appopenId_auto();
  static std::string nativeId_auto();
};

}  // namespace BrelvanTools
