/*
 * Checks how the first ad network starts, which depends on consent, and how its ad formats load,
 * show and replace each other. Start sets the cached consent, provides the consent and ad fakes
 * and makes the root, which sets off start-up and the preload. Tests then answer the waiting loads
 * and compare the fakes' call logs, the ad records and the text log. Whatever shapes start-up,
 * such as held deliveries, errors, preferences or the screen, has to be set before Start.
 */
#include "BrelvanTools/SDK/admob/AdmobManager.h"

#include <gmock/gmock.h>

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/SdkWorld.h"
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "BrelvanTools/SDK/admob/BannerViewController.h"
#include "BrelvanTools/SDK/admob/InterstitialAdController.h"
#include "BrelvanTools/SDK/admob/NativeOverlayAdController.h"
#include "BrelvanTools/SDK/admob/RewardedAdController.h"
#include "engine/host/Screen.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"

namespace {

using namespace BrelvanTools;
using Kind = fake::FakeMobileAds::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AdmobManagerTest : sdk_test::SdkWorld {
  // The first network's SDKs, with the consent that an earlier run left.
  void Start(bool consented) {
    // Must come before MakeRoot: start-up reads the cached consent and, when it is true, has
    // already asked for the preload by the time Start returns.
    consent->canRequest = consented;
    world.Provide<platform::ConsentInformation>(consent);
    world.Provide<platform::MobileAds>(ads);
    MakeRoot();
  }
  static AdmobManager& Admob() { return *AdmobManager::GetInstance(); }
  // The preload's calls in the order they are made, spelled as the fake logs them. Tests compare
  // whole lists, so a changed order fails as surely as a missing load.
  std::vector<std::string> Preload() const {
    return {"LoadInterstitial " + settings.adInterstitialUnit, "LoadRewarded " + settings.adRewardedUnit,
            "LoadNativeOverlay " + settings.adNativeUnit, "LoadAppOpen " + settings.adAppOpenUnit};
  }
  std::vector<std::string> StartAndPreload() const {
    std::vector<std::string> calls{"Initialize", "OnAppStateChanged"};
    for (std::string& load : Preload()) calls.push_back(std::move(load));
    return calls;
  }
  // Counts the posts of GameEvent::BannerShow.
  void HearBanner() {
    // The listener is registered under a component of its own object. Only posts made after this
    // call are counted.
    Component& listener = Object::Create("Listener").Add<Component>();
    EventManager<GameEvent>::AddListener(GameEvent::BannerShow, &listener, [this] { ++bannerShows; });
  }

  int bannerShows = 0;
};

TEST_F(AdmobManagerTest, AFirstRunStartsOnceTheFormHasGivenConsentAndPreloadsEveryFormatOnce) {
  // Holding the deliveries stops start-up between the consent request and its answer, so that the
  // state in between can be checked.
  consent->deliver.held = true;
  Start(false);
  EXPECT_THAT(consent->log.All(), ElementsAre("Update false"));
  EXPECT_THAT(ads->log.All(), IsEmpty());
  // Release also delivers what the deliveries themselves bring: the update's answer leads to the
  // form, the form to Initialize, and that to the preload, all within this one call.
  consent->deliver.Release();
  EXPECT_THAT(consent->log.All(), ElementsAre("Update false", "LoadAndShowFormIfRequired"));
  EXPECT_EQ(ads->log.All(), StartAndPreload());
  // Each of these could start or preload again. The log must stay as it was, since a repeated call
  // has to do nothing.
  Admob().ToAdmobPreloadAds();
  Admob().initAdmob();
  Admob().AdmobPreloadAds();
  EXPECT_EQ(ads->log.All(), StartAndPreload());
  const std::string log = logs.Text();
  for (const char* line :
       {"admob cache CanRequestAds is false..", "Adapter: sample is initialized.",
        "Adapter: other not ready.", "canrequestAds>>>>>>>>>>>true", "AdmobPreloadAds() "}) {
    EXPECT_THAT(log, HasSubstr(line));
  }
}

TEST_F(AdmobManagerTest, ConsentFromAnEarlierRunStartsAtOnce) {
  Start(true);
  EXPECT_THAT(logs.Text(), HasSubstr("admob cache CanRequestAds is true, start to init admob"));
  EXPECT_EQ(ads->log.All(), StartAndPreload());
}

TEST_F(AdmobManagerTest, AFormThatFailsStillLeadsToTheStartWhenAdsAreAllowed) {
  // The fake grants consent before it reports this error, so ads are allowed although the form
  // failed.
  consent->formError = platform::AdError{7, "The form broke."};
  Start(false);
  EXPECT_THAT(logs.Text(), HasSubstr("LoadAndShowConsentFormIfRequired form error and continue.\n"
                                     "Error Code:7, Error Message:The form broke."));
  EXPECT_EQ(ads->log.All(), StartAndPreload());
}

TEST_F(AdmobManagerTest, AConsentUpdateThatFailsStartsNothing) {
  consent->updateError = platform::AdError{5, "Offline."};
  Start(false);
  EXPECT_THAT(logs.Text(),
              HasSubstr("consentError is error.....and stop.\nError Code:5, Error Message:Offline."));
  // The form was not asked for either: a failed update ends start-up before it.
  EXPECT_THAT(consent->log.All(), ElementsAre("Update false"));
  EXPECT_THAT(ads->log.All(), IsEmpty());
}

TEST_F(AdmobManagerTest, WithoutConsentNoFormatAsksForAnAd) {
  // The form closes without an error but leaves consent refused, so only the consent check stands
  // between the calls below and a load.
  consent->formGrants = false;
  // With the terms accepted, they cannot be what holds the banner back.
  SaveData::Instance().isAcceptProctol = true;
  world.Provide<platform::PlacementAds>(placements);
  // Keeps the second network from serving the request, so the callback must answer false.
  placements->supported = false;
  Start(false);
  std::vector<bool> answers;
  AdController::Instance()->_ShowRewardAd([&](bool success, AdType) { answers.push_back(success); }, "", "");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(Admob().IsLoadInterstitial());
  EXPECT_FALSE(Admob().IsAdRewardReceive());
  // Every way to ask for an ad is tried directly, past the start-up that would normally come
  // first. The log stays empty, so not even Initialize was called.
  Admob().ToAdmobPreloadAds();
  Admob().RequestBanner();
  BannerViewController::Instance().LoadAdOrigin();
  NativeOverlayAdController::Instance().LoadAd();
  AppOpenAdController::Instance().LoadAd();
  RewardedAdController::Instance().RequestRewardedAd();
  EXPECT_THAT(ads->log.All(), IsEmpty());
}

TEST_F(AdmobManagerTest, ThePreloadLeavesTheOverlayOutOnceTheGuideHasBeenFinished) {
  // Must be set before Start, because the preload runs within it.
  Service<Preferences>().SetInt("GuideADSPanel", 1);
  Start(true);
  EXPECT_EQ(ads->log.Count("LoadNativeOverlay " + settings.adNativeUnit), 0);
  EXPECT_EQ(ads->log.Count("LoadAppOpen " + settings.adAppOpenUnit), 1);
}

TEST_F(AdmobManagerTest, TwoRewardedLoadsAtOnceLeaveTheLaterAd) {
  Start(true);
  EXPECT_FALSE(Admob().IsAdRewardReceive());
  EXPECT_FALSE(Admob().IsAdRewardReceive());
  // One load from the preload and one from each of the two questions: asking whether a rewarded ad
  // is ready loads another when none is, even while one is under way.
  EXPECT_EQ(ads->Waiting(Kind::Rewarded), 3);
  std::vector<std::shared_ptr<fake::AdRecord>> loaded;
  while (ads->Answer(Kind::Rewarded)) loaded.push_back(ads->Last(Kind::Rewarded));
  // By the end of this frame all three ads have arrived, each taking the place of the one before
  // and destroying it. Only the third can still be shown.
  Frame(0);
  EXPECT_TRUE(loaded[0]->destroyed && loaded[1]->destroyed && !loaded[2]->destroyed);
  EXPECT_TRUE(Admob().ShowRewardedAd([](bool) {}));
  EXPECT_EQ(loaded[2]->shows, 1);
}

TEST_F(AdmobManagerTest, AnInterstitialThatCanNoLongerBeShownIsNotShownAsAReward) {
  Start(true);
  ads->Answer(Kind::Interstitial);
  // The ad stays loaded but refuses to be shown, as one that has expired would.
  ads->Last(Kind::Interstitial)->canShow = false;
  Admob().ShowRewardedAdWithInterstitial([](bool) { ADD_FAILURE(); });
  EXPECT_EQ(ads->Last(Kind::Interstitial)->shows, 0);
  // No completion may stay behind, or a later interstitial that has nothing to do with a reward
  // would grant it.
  EXPECT_FALSE(InterstitialAdController::Instance().HasRewardCompletion());
  // True here does not mean that an ad was seen: the count of showings stays at zero.
  EXPECT_TRUE(Admob().ShowInterstitial());
  EXPECT_EQ(ads->Last(Kind::Interstitial)->shows, 0);
}

TEST_F(AdmobManagerTest, RequestingTheBannerPostsBannerShowAtOnceOnceTheTermsAreAccepted) {
  Start(true);
  HearBanner();
  // The terms are not accepted yet, so the request neither posts the event nor creates a banner.
  Admob().RequestBanner();
  EXPECT_EQ(bannerShows, 0);
  EXPECT_EQ(ads->log.Count("CreateBanner " + settings.adBannerUnit + " 360x50"), 0);

  SaveData::Instance().isAcceptProctolForAd = true;
  Admob().DelayRequestBanner(1);
  // The delay is one second: nothing has happened after 0.9, and the banner has been requested
  // after 1.1.
  Run(0.9);
  EXPECT_EQ(bannerShows, 0);
  Run(0.2);
  EXPECT_EQ(bannerShows, 1);
  // The screen is 720 pixels wide at two pixels a unit.
  EXPECT_EQ(ads->log.Count("CreateBanner " + settings.adBannerUnit + " 360x50"), 1);
  ads->banner->notifications->paid(1000, "USD");
  // Other start-up lines, such as the promotion list's, may fall between the two.
  EXPECT_THAT(logs.Text(),
              testing::ContainsRegex("Loading banner ad\\.\n(.*\n)*Banner view paid 1000 USD\\."));
  EXPECT_FALSE(BannerViewController::Instance().isBannerShow);
}

TEST_F(AdmobManagerTest, TheBannerIsAsWideAsTheSafeArea) {
  // Replaces the usual screen before anything measures it: 1080 pixels at two pixels a unit give a
  // banner 540 units wide.
  world.Provide(std::make_shared<Screen>(Screen::OfSize({1080, 1920})));
  Start(true);
  // The origin kind does not wait for the terms, which are not accepted in this test. It still
  // needs consent.
  BannerViewController::Instance().LoadAdOrigin();
  EXPECT_EQ(ads->log.Count("CreateBanner " + settings.adBannerUnit + " 540x50"), 1);
}

TEST_F(AdmobManagerTest, ABannerRequestOfTheOtherKindReplacesTheBannerAndOneOfTheSameKindKeepsIt) {
  SaveData::Instance().isAcceptProctol = true;
  Start(true);
  BannerViewController& banner = BannerViewController::Instance();
  // Makes origin the kind that DefaultLoadAd picks.
  banner.SetIsBannerOrigin();
  Admob().RequestBanner();
  banner.DefaultLoadAd();
  // Keeps the first banner's record, since the fake points to the newest banner only.
  const auto origin = ads->banner;
  EXPECT_THAT(logs.Text(), HasSubstr(">>>>>>>>>>>>Default load Origin banner ads<<<<<<<<<<<<<<<<"));
  EXPECT_THAT(logs.Text(), HasSubstr("Loading origin banner ad."));
  banner.LoadAd();
  const auto gated = ads->banner;
  banner.LoadAd();
  banner.DefaultLoadAd();
  EXPECT_TRUE(origin->destroyed);
  // Each new banner gets a record of its own, so the same pointer proves that the two repeated
  // requests created none. LoadAd has also switched the default kind, otherwise DefaultLoadAd
  // would have gone back to origin.
  EXPECT_EQ(ads->banner, gated);
  EXPECT_FALSE(gated->destroyed);
  EXPECT_FALSE(banner.isBannerOrigin);
}

TEST_F(AdmobManagerTest, LoadingTheAppOpenAdShowsTheBanner) {
  SaveData::Instance().isAcceptProctol = true;
  Start(true);
  Admob().RequestBanner();
  // Listens only now, so that the post made by RequestBanner itself is not counted.
  HearBanner();
  AppOpenAdController::Instance().LoadAd();
  EXPECT_EQ(bannerShows, 1);
  EXPECT_TRUE(ads->banner->visible);
  // The preload's load is still waiting and LoadAd adds a second one.
  EXPECT_EQ(ads->Waiting(Kind::AppOpen), 2);
}

TEST_F(AdmobManagerTest, AFailedAppOpenLoadLeavesNoStartAdForTheRun) {
  Start(true);
  ads->Answer(Kind::AppOpen, false);
  AppOpenAdController& appOpen = AppOpenAdController::Instance();
  EXPECT_TRUE(appOpen.isAppOpenLoadedFailedOnStart);
  EXPECT_FALSE(appOpen.CanShowAd());
  EXPECT_THAT(logs.Text(), HasSubstr("App open ad failed to load an ad with error : No fill."));
  appOpen.LoadAd();
  ads->Answer(Kind::AppOpen);
  EXPECT_TRUE(appOpen.CanShowAd());
  // The later ad is ready, yet it is not shown: the failure flag outlasts a successful load.
  appOpen.ShowAd();
  EXPECT_EQ(ads->Last(Kind::AppOpen)->shows, 0);
  EXPECT_TRUE(appOpen.isAppOpenLoadedFailedOnStart);
}

TEST_F(AdmobManagerTest, TheOverlayRendersOnceShowsInPlaceOfTheBannerAndIsGoneWhenDestroyed) {
  SaveData::Instance().isAcceptProctol = true;
  Start(true);
  NativeOverlayAdController& overlay = NativeOverlayAdController::Instance();
  // The preload's overlay has not been answered yet, so there is nothing to show, and the call
  // only logs that.
  overlay.ShowAd();
  EXPECT_THAT(logs.Text(), HasSubstr("Showing Native Overlay ad error while ad is null."));
  overlay.LoadAd();
  // LoadAd adds no second request while the first is under way.
  EXPECT_EQ(ads->log.Count("LoadNativeOverlay " + settings.adNativeUnit), 1);

  Admob().RequestBanner();
  ads->banner->notifications->paid(1, "USD");
  ads->AnswerOverlay();
  EXPECT_TRUE(overlay.isAdRoaded);
  EXPECT_FALSE(overlay.isAdShowing);
  overlay.ShowAd();
  // The second call finds the overlay already showing and must not show it again.
  overlay.ShowAd();
  EXPECT_TRUE(overlay.isAdShowing && overlay.isRendered);
  EXPECT_EQ(ads->overlay->shows, 1);
  EXPECT_TRUE(ads->overlay->visible);
  EXPECT_FALSE(BannerViewController::Instance().isBannerShow);
  // The fake gives 300 only after the medium template was rendered, so this also checks the style.
  EXPECT_FLOAT_EQ(overlay.GetNativeOverlayHeight(), 300);

  overlay.HideAd();
  EXPECT_FALSE(ads->overlay->visible);
  overlay.DestroyAd();
  // The record outlives the overlay, so it can still be read after the ad has been let go.
  EXPECT_TRUE(ads->overlay->destroyed);
  EXPECT_FALSE(overlay.isAdRoaded);
  EXPECT_EQ(overlay.GetNativeOverlayHeight(), 0);
}

}  // namespace
