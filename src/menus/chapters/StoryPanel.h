#pragma once

#include "menus/chapters/StoryGround.h"

// The main screen's list of chapters. It is built when it is first shown, and redrawn at every showing.
class StoryPanel : public Component {
 public:
  static void Describe(Schema<StoryPanel>& schema);

  void InitView();
  void ShowStoryReward(const std::string& /*rewardstring*/) {}
  void HideStoryReward();

 private:
  void OnEnable() override;

  static std::vector<Chapter> JsonStoryList();
  void CreatGroup(const std::vector<Chapter>& chapters);

  Ref<Template> StoryGroundPre;
  Ref<Template> StoryItemGroundPre;
  Ref<Template> nullobj;
  Handle<Object> StoryGroundPreParent;
  Handle<Object> RewardTipPanel;

  std::vector<Handle<StoryGround>> cards_;
  bool FirstOpen = false;  // It has been built.
};
