/*
 * Runs one showing of a house ad from RefreshPanel to CloseBtn. RefreshPanel resets the reused
 * panel and starts the video; Update then compares the video's own time with the margins to bring
 * up buttons, banner and end picture. SkipBtn halts this with `pause` until ContinueBtn resumes it
 * or GiveUpBtn closes the panel. CloseBtn decides the result, counts it with OurAdsManager and
 * answers the callback.
 */
#include "BrelvanTools/SDK/AdsPanel.h"

#include <fmt/core.h>

#include "BrelvanTools/SDK/OurAdsManager.h"
#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "BrelvanTools/tools/PlatformTool.h"
#include "engine/host/Input.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Settings.h"

namespace BrelvanTools {

namespace {

// When the skip or close button and the banner come.
constexpr double kOfferSeconds = 5;
// How near the end counts as the end: for the end picture, and for a closing that earns the reward.
constexpr double kEndMargin = 0.1;
// Wider than kEndMargin, so that the close button of a rewarded video comes when the reward is
// already earned: in a 30 s video the button appears at 29.9 s, and closing earns from 29.8 s.
constexpr double kRewardMargin = 0.2;
constexpr float kBannerSlideSeconds = 0.4f;

// The B key is looked up once and kept; where no key has that name, only the back key counts.
bool BackPressed() {
  const Input& input = Service<Input>();
  static const std::optional<Key> b = FindKey("B");
  // Escape is the back key of a desktop, as of a phone.
  return input.WentDown(kBackKey) || (b && input.WentDown(*b));
}

}  // namespace

// The names tie templates to the members, so renaming one here means renaming it in the templates
// too.
void AdsPanel::Describe(Schema<AdsPanel>& schema) {
  schema.Field("videoImage", &AdsPanel::videoImage);
  schema.Field("closeBtn", &AdsPanel::closeBtn);
  schema.Field("skipBtn", &AdsPanel::skipBtn);
  schema.Field("banner", &AdsPanel::banner);
  schema.Field("endPic", &AdsPanel::endPic);
  schema.Field("tip", &AdsPanel::tip);
  schema.Field("video", &AdsPanel::video);
  schema.Field("textTime", &AdsPanel::textTime);
  schema.Field("imageTime", &AdsPanel::imageTime);
  schema.Handler("CloseBtn", &AdsPanel::CloseBtn);
  schema.Handler("SkipBtn", &AdsPanel::SkipBtn);
  schema.Handler("GiveUpBtn", &AdsPanel::GiveUpBtn);
  schema.Handler("ContinueBtn", &AdsPanel::ContinueBtn);
  schema.Handler("LinkApp", &AdsPanel::LinkApp);
}

void AdsPanel::Awake() {
  pkgName = Service<platform::Settings>().houseAdPackage;
  // Taken before ShowBanner first moves the banner, since each slide starts and ends relative to
  // this place.
  bannerPlace_ = banner->Get<RectTransform>().AnchoredPosition();
}

void AdsPanel::Start() {
  Owner().KeepAcrossScenes();
  // A panel made for a showing that has already begun stays for it.
  if (!refreshed_) Owner().SetActive(false);
}

void AdsPanel::RefreshPanel(AdType type, std::function<void(bool)> callback) {
  refreshed_ = true;
  adType = type;
  ShowVideoRewardFun = std::move(callback);
  pause = false;
  bannerShown_ = false;
  // The same panel serves one showing after another, so the video may stand wherever the last one
  // left it.
  video->Rewind();
  video->Play();
  for (const Handle<Object>& hidden : {closeBtn, skipBtn, banner, endPic, tip}) hidden->SetActive(false);
  imageTime->Owner().SetActive(true);
  // An earlier rewarded showing may have left the image transparent, and an earlier closing stage
  // may have hidden its object.
  imageTime->SetColor(kWhite);
}

void AdsPanel::Update() {
  // With the question open, back means continue. Otherwise it closes the panel only once the close
  // button is there, so it cannot cut a showing short before that.
  if (BackPressed()) {
    if (pause) {
      ContinueBtn();
    } else if (closeBtn->IsActiveSelf()) {
      CloseBtn();
    }
  }
  // CloseBtn may just have switched the panel off, and then the rest of this frame must not bring
  // buttons back.
  if (pause || !Owner().IsActive()) return;

  const double time = video->Time();
  if (time >= video->Length() - kEndMargin) {
    endPic->SetActive(true);
    if (adType == AdType::VIDEO) {
      closeBtn->SetActive(true);
      skipBtn->SetActive(false);
      imageTime->Owner().SetActive(false);
    }
    return;
  }

  if (adType == AdType::VIDEO) {
    // bannerShown_ lets this happen once in a showing; without it the slide would start again in
    // every frame.
    if (time >= kOfferSeconds && !bannerShown_) {
      skipBtn->SetActive(true);
      imageTime->SetColor(kWhite.WithAlpha(0));
      ShowBanner();
    }
    // Counts down to the end of the video: at 12.4 s of 30 s it reads "18s". An interstitial
    // counts down to its close button instead, so at 3.2 s it reads "2s".
    textTime->SetText(fmt::format("{:.0f}s", video->Length() - time));
  } else {
    if (time >= kOfferSeconds && !bannerShown_) {
      closeBtn->SetActive(true);
      imageTime->Owner().SetActive(false);
      ShowBanner();
    }
    textTime->SetText(fmt::format("{:.0f}s", kOfferSeconds - time));
  }
}

void AdsPanel::ShowBanner() {
  bannerShown_ = true;
  banner->SetActive(true);
  // A banner 160 high that belongs at y = 100 starts at 100 - 320 = -220.
  RectTransform& frame = banner->Get<RectTransform>();
  // It rises from below the screen's edge.
  frame.SetAnchoredPosition(bannerPlace_ - Vec2(0, frame.Area().Size().y * 2));
  tween::Slide(frame, bannerPlace_, kBannerSlideSeconds).Eased(Ease::OutQuad);
}

void AdsPanel::CloseBtn() {
  OurAdsManager& manager = OurAdsManager::Instance();
  // Giving up at 12 s of a 30 s video is below 29.8 s, so the answer is false and nothing is
  // counted. An interstitial succeeds whenever it is closed.
  const bool watched = video->Time() >= video->Length() - kRewardMargin;
  bool result = false;
  if (watched || adType == AdType::INTER) {
    result = true;
    if (adType == AdType::VIDEO) {
      manager.UpdateDailyWatchOurAdsCount();
    } else {
      manager.UpdateDailyInterstitialOurAdsCount();
    }
  }
  // Runs after the count is stored and while the panel is still active.
  if (ShowVideoRewardFun) ShowVideoRewardFun(result);
  Log::Info("Our ads panel closed, reward {}", result);
  video->Pause();
  Owner().SetActive(false);
}

void AdsPanel::SkipBtn() {
  pause = true;
  video->Pause();
  tip->SetActive(true);
  Object& image = tip->Child("Image");
  image.SetLocalScale(Vec3(0.5f));
  tween::Scale(image, 1, 0.35f).Eased(Ease::OutBack);
}

// Goes on from where SkipBtn paused, without a rewind, so the time already watched still counts.
void AdsPanel::ContinueBtn() {
  tip->SetActive(false);
  pause = false;
  video->Play();
}

void AdsPanel::LinkApp() {
  PlatformTool::Application_link(pkgName, PlatformTool::kAndroidStore);
  OurGameAnalysis::Event("click_ourvideo");
  Log::Info("LinkApp");
}

}  // namespace BrelvanTools
