#pragma once

#include <string>

namespace BrelvanTools {

// The second ad network's game ids and placement names, for both phone platforms. The game ids belong to the
// maker's account there and are settings; this game runs as the Android build and uses the Android ones.
struct VarnoAdID {
  static std::string AndroidGameId();
  static std::string IOSGameId();

  static constexpr const char* AndroidRewarded = "Rewarded_Android";
  static constexpr const char* AndroidInterstitial = "Interstitial_Android";
  static constexpr const char* IOSRewarded = "Rewarded_iOS";
  static constexpr const char* IOSInterstitial = "Interstitial_iOS";
};

}  // namespace BrelvanTools
