#pragma once

#include "foundation/ui/UIBase.h"

// The daily reward box: coins for a video at every opening, and on the day's first opening a free gift and
// a richer video.
class RewardPanel : public UIBase {
 public:
  static void Describe(Schema<RewardPanel>& schema);

  void onClaim();
  void onVideoBtn();
  void onBack();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowCoins();
  void PayVideo(bool isFirstOpening);

  Handle<Button> adButton;  // Its child "txt" is the amount.
  Handle<Label> coinTxt;
  Handle<Label> rewardTxt;
  Handle<Object> claimBtnObj;
  Handle<Object> backBtnObj;
  Handle<Object> rewardobj;  // The free gift.

  bool isFirstOpening_ = false;
};
