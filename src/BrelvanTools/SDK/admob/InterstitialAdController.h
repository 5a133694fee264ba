#pragma once

#include "BrelvanTools/SDK/admob/FullScreenAdController.h"
#include "engine/scene/Routine.h"

namespace BrelvanTools {

// The first ad network's interstitial. In this game it is only ever shown as the reward of a rewarded
// request, and then reports success when it closes, however long it was watched.
class InterstitialAdController : public FullScreenAdController {
 public:
  // Created on first use, on the main thread.
  static InterstitialAdController& Instance();

  // These are for the main thread.
  // Loads one when ads may be requested and no load is under way.
  void RequestInterstitial();
  void LoadAd();
  void DestroyAd();
  bool CanShowAd();
  // Whether one can be shown; when not, it asks for a load.
  bool IsLoadInterstitial();
  // Shows it when it can be shown, and calls `callback` with true when it closes; otherwise never calls it.
  void ShowRewardedAdWithInterstitial(std::function<void(bool)> callback);
  void ShowAd();
  void LogResponseInfo();

  // No flow of the game calls these two. The first answers the stored completion with true, the second, a
  // routine, forgets it after 0.25 s.
  void delayCallReward();
  engine::Routine callInterstialReward();

  // `ShowInterstitialRewardFun` is stored.
  bool HasRewardCompletion() const { return HasCompletion(); }

 private:
  InterstitialAdController();

  void OnHeld() override;
  void OnClosed() override;
};

}  // namespace BrelvanTools
