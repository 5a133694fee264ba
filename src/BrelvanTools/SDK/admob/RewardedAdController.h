#pragma once

#include "BrelvanTools/SDK/admob/FullScreenAdController.h"
#include "engine/scene/Routine.h"

namespace BrelvanTools {

// The first ad network's rewarded ad. A showing reports true exactly when the viewer earned the reward during
// it, and false when they closed it before.
class RewardedAdController : public FullScreenAdController {
 public:
  // Created on first use, on the main thread.
  static RewardedAdController& Instance();

  // These are for the main thread.
  // Loads one when ads may be requested and no load asked for here is under way.
  void RequestRewardedAd();
  // Replaces the held ad with a new one, when ads may be requested.
  void LoadAd();
  void DestroyAd();
  // Whether one can be shown; when not, it starts a load at once, even while another runs.
  bool IsRewardAdsRecievedAndLoad();
  // Whether one can be shown, without loading.
  bool IsRewardAdsRecieved();
  // False, keeping nothing, when none can be shown; otherwise `callback` hears the outcome when it closes.
  bool ShowRewardedAd(std::function<void(bool)> callback);
  void ShowAd();
  void LogResponseInfo();

  // No flow of the game calls it: after 0.25 s it answers the stored completion with `isRewarded`.
  engine::Routine callRewardFun();

  // `ShowVideoRewardFun` is stored.
  bool HasRewardCompletion() const { return HasCompletion(); }

  // The viewer earned the reward during the current showing.
  std::atomic<bool> isRewarded = false;

  void Forget() override;

 private:
  RewardedAdController();

  void OnLoadResult() override;
  void OnShowing() override;
  void OnClosed() override;
};

}  // namespace BrelvanTools
