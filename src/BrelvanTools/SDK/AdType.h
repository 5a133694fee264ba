#pragma once

namespace BrelvanTools {

// The network that answered an ad request.
enum class AdType {
  Admob,    // The first ad network.
  VarnoAd,  // The second ad network.
  OurAd,    // The maker's house ads.
};

}  // namespace BrelvanTools
