#pragma once

#include "BrelvanTools/SDK/admob/FullScreenAdController.h"

namespace BrelvanTools {

// The first ad network's rewarded interstitial. No flow of the game uses it.
class RewardedInterstitialAdController : public FullScreenAdController {
 public:
  // Created on first use, on the main thread.
  static RewardedInterstitialAdController& Instance();

  // These are for the main thread.
  // Replaces the held ad with a new one, when ads may be requested.
  void LoadAd();
  void DestroyAd();
  bool CanShowAd() const { return HoldsShowableAd(); }
  // Shows it when it can, logging the reward that it grants.
  void ShowAd();
  void LogResponseInfo();

 private:
  RewardedInterstitialAdController();

  void OnClosed() override;
};

}  // namespace BrelvanTools
