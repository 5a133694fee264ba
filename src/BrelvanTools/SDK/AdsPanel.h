#pragma once

#include <functional>
#include <string>

#include "services/Engine.h"

namespace BrelvanTools {

// Plays a video of one of the maker's own apps as a house ad: rewarded, with a skip button after 5 s that
// first asks whether to give up the reward, or interstitial, with a close button after 5 s. A banner of the
// app slides in, and its end picture links to the app's store page.
class AdsPanel : public Component {
 public:
  enum class AdType { INTER = 0, VIDEO = 1 };

  static void Describe(Schema<AdsPanel>& schema);

  void RefreshPanel(AdType type, std::function<void(bool)> callback);
  void CloseBtn();
  void SkipBtn();
  void GiveUpBtn() { CloseBtn(); }
  void ContinueBtn();
  void LinkApp();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowBanner();

  Handle<Object> videoImage;
  Handle<Object> closeBtn;
  Handle<Object> skipBtn;
  Handle<Object> banner;
  Handle<Object> endPic;
  Handle<Object> tip;
  Handle<VideoPlayer> video;
  Handle<Label> textTime;
  Handle<Image> imageTime;
  std::function<void(bool)> ShowVideoRewardFun;
  AdType adType = AdType::VIDEO;
  bool pause = false;
  std::string pkgName;

  // Where the banner stands once it has slid in, from the template.
  Vec2 bannerPlace_{0};
  bool bannerShown_ = false;
  bool refreshed_ = false;
};

}  // namespace BrelvanTools
