#pragma once

#include <string>

namespace BrelvanTools {

// The second ad network's game id and placement names. The game id belongs to the maker's account there and
// is a setting; this game runs as the Android build, so only Android has one.
struct VarnoAdID {
  static std::string AndroidGameId();

  static constexpr const char* AndroidRewarded = "Rewarded_Android";
  static constexpr const char* AndroidInterstitial = "Interstitial_Android";
  static constexpr const char* IOSRewarded = "Rewarded_iOS";
  static constexpr const char* IOSInterstitial = "Interstitial_iOS";
};

}  // namespace BrelvanTools
