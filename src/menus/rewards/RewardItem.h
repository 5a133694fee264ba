#pragma once

#include "services/Engine.h"

// One day of the check-in: its song, and the button that claims it once the day has come.
class RewardItem : public Component {
 public:
  static void Describe(Schema<RewardItem>& schema);

  void initItem();
  void ShowName();
  void GetReward();

  int songid = 0;
  int NeedOnlineDay = 0;

 private:
  void Awake() override;
  void OnEnable() override { initItem(); }

  Handle<Object> Onre;
  Handle<Object> Offre;
  Handle<Label> songname;
  Handle<Animator> lvgou;  // The tick.
};
