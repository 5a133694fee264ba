/*
 * Drives AdController against fake ad SDKs and checks which network serves a request, what its
 * callback is told, and when. A test answers or fails the loads that start-up left waiting, makes
 * a request, then ends the showing through the fakes. The callback made by Note gathers the
 * answers in a list that Answers reads back. Nothing here finishes by itself: a full-screen ad has
 * to be loaded, then shown, then closed, and frames have to run before answers that wait for the
 * main thread arrive.
 */
#include "BrelvanTools/SDK/AdController.h"

#include <gmock/gmock.h>

#include "BrelvanTools/SDK/MainThread.h"
#include "BrelvanTools/SDK/SdkWorld.h"
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "BrelvanTools/SDK/admob/InterstitialAdController.h"
#include "BrelvanTools/SDK/admob/RewardedAdController.h"
#include "BrelvanTools/SDK/varno/VarnoAdManager.h"

namespace {

using namespace BrelvanTools;
using Kind = fake::FakeMobileAds::Kind;
using platform::ShowCompletion;
using testing::ElementsAre;
using testing::IsEmpty;

// What one callback was told. The defaulted comparison covers onMainThread as well, so expecting
// Answer{true, AdType::Admob} also demands that the callback ran on the main thread.
struct Answer {
  bool success;
  AdType network;
  bool onMainThread = true;
  bool operator==(const Answer&) const = default;
};

void PrintTo(const Answer& answer, std::ostream* out) {
  *out << answer.success << " " << static_cast<int>(answer.network)
       << (answer.onMainThread ? "" : " elsewhere");
}

// Every SDK started, with consent, and the preload's loads waiting for their answers.
struct AdControllerTest : sdk_test::SdkWorld {
  AdControllerTest() {
    ProvideAll();
    MakeRoot();
  }

  void Request() { AdController::Instance()->_ShowRewardAd(Note(), "ReviveVideo", ""); }
  // The callback refers to the fixture, which must outlive it. It may be called more than once:
  // every call adds an entry, so a doubled answer shows up as a longer list.
  AdResultCallback Note() {
    return [this](bool success, AdType network) {
      const std::lock_guard lock(mutex);
      answers.push_back({success, network, IsMainThread()});
    };
  }
  // Copies under the lock, so a matcher works on a snapshot while another thread may still append.
  std::vector<Answer> Answers() {
    const std::lock_guard lock(mutex);
    return answers;
  }
  int Sent(std::string_view event) { return statistics->log.Count(event); }

  std::mutex mutex;
  std::vector<Answer> answers;
};

// Which networks have something loaded, and what a rewarded request then shows.
struct Case {
  bool interstitial;
  bool rewarded;
  std::string shown;
  AdType network;
  std::string event;
};

void PrintTo(const Case& ready, std::ostream* out) { *out << ready.shown; }

struct ChoiceTest : AdControllerTest, testing::WithParamInterface<Case> {};

TEST_P(ChoiceTest, TheFirstReadyNetworkServesARewardedRequestAndAnswersOnceWhenItEnds) {
  const Case& ready = GetParam();
  if (ready.interstitial) ads->Answer(Kind::Interstitial);
  if (ready.rewarded) ads->Answer(Kind::Rewarded);
  // The second network is ready in all three cases, so it serves only because the first has
  // nothing, not because it alone could.
  placements->Loaded("Rewarded_Android");
  Request();
  Frame(0);
  EXPECT_THAT(Answers(), IsEmpty());

  if (ready.shown == "interstitial") {
    EXPECT_EQ(ads->Last(Kind::Interstitial)->shows, 1);
    // However short the viewing, an interstitial counts as watched.
    ads->Close(Kind::Interstitial, false);
  } else if (ready.shown == "rewarded") {
    EXPECT_EQ(ads->Last(Kind::Rewarded)->shows, 1);
    // The reward is told before the closing, both in one delivery, so the answer is already
    // settled when the ad closes.
    ads->Close(Kind::Rewarded, true);
  } else {
    // Falling through to the second network is recorded as a failure of the first, although the
    // viewer still gets a video.
    EXPECT_EQ(Sent("AdMobRewardAdShowFail ReviveVideo default"), 1);
    EXPECT_EQ(placements->log.Count("Show Rewarded_Android"), 1);
    placements->Complete("Rewarded_Android", ShowCompletion::Completed);
  }
  // The first network's answer waits for the next frame, on the main thread.
  if (ready.network == AdType::Admob) {
    EXPECT_THAT(Answers(), IsEmpty());
  }
  Frame(0);
  EXPECT_THAT(Answers(), ElementsAre(Answer{true, ready.network}));
  EXPECT_EQ(Sent(ready.event + " ReviveVideo default"), 1);
  // One more frame would bring out a second answer, such as one from the reward and another from
  // the closing.
  Frame(0);
  EXPECT_EQ(Answers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, ChoiceTest,
    testing::Values(Case{true, true, "interstitial", AdType::Admob, "AdMobInterRewardAdShowComplete"},
                    Case{false, true, "rewarded", AdType::Admob, "AdMobRewardAdShowComplete"},
                    Case{false, false, "video", AdType::VarnoAd, "VarnoAdRewardAdShowComplete"}),
    [](const auto& info) { return info.param.shown; });

// The first round earns its reward and the second does not. If the first round's result were kept,
// the second would wrongly answer true.
TEST_F(AdControllerTest, ARewardedAdClosedEarlyAnswersFalseThoughAnEarlierOneEarnedItsReward) {
  for (const bool rewarded : {true, false}) {
    // Answer returns false while no rewarded load waits, so the second round can go on only once
    // another ad has been asked for.
    ASSERT_TRUE(Await([&] { return ads->Answer(Kind::Rewarded); }));
    Request();
    ads->Close(Kind::Rewarded, rewarded);
    Frame(0);
  }
  EXPECT_THAT(Answers(), ElementsAre(Answer{true, AdType::Admob}, Answer{false, AdType::Admob}));
  EXPECT_EQ(Sent("AdMobRewardAdShowComplete ReviveVideo default"), 1);
}

TEST_F(AdControllerTest, NothingToShowAnswersFalseAtOnceWithAToastWhenTheSecondNetworkIsIdle) {
  placements->FailToLoad("Rewarded_Android");
  Request();
  // No frame has run since the request, so the refusal came from within the call itself.
  EXPECT_THAT(Answers(), ElementsAre(Answer{false, AdType::VarnoAd}));
  EXPECT_THAT(sdk_test::NotingPanel::Toasts(), ElementsAre("The AD is loading! 1.5"));
  // Both negative answers asked the first network again; its interstitial was loading already.
  EXPECT_EQ(ads->Waiting(Kind::Rewarded), 2);
  EXPECT_EQ(ads->Waiting(Kind::Interstitial), 1);
}

// Unlike the case above, the second network's load is left unanswered here, and that alone keeps
// the toast away.
TEST_F(AdControllerTest, NothingToShowWhileTheSecondNetworkLoadsAnswersFalseWithoutAToast) {
  Request();
  EXPECT_THAT(Answers(), ElementsAre(Answer{false, AdType::VarnoAd}));
  EXPECT_THAT(sdk_test::NotingPanel::Toasts(), IsEmpty());
}

TEST_F(AdControllerTest, ShowingsThatFailToOpenOrVideosThatAreSkippedAreNotAnswered) {
  ads->Answer(Kind::Interstitial);
  Request();
  ads->FailToOpen(Kind::Interstitial);
  ASSERT_TRUE(Await([&] { return ads->Answer(Kind::Rewarded); }));
  // A ready interstitial is preferred to a rewarded ad, so it is destroyed to let the second
  // request reach the rewarded one. The rewarded ad is destroyed below for the same reason, to let
  // the third reach the video.
  InterstitialAdController::Instance().DestroyAd();
  Request();
  ads->FailToOpen(Kind::Rewarded);
  RewardedAdController::Instance().DestroyAd();
  placements->Loaded("Rewarded_Android");
  Request();
  placements->Complete("Rewarded_Android", ShowCompletion::Skipped);
  // Gives answers that wait for a later frame a whole second to turn up.
  Run(1);
  EXPECT_THAT(Answers(), IsEmpty());
  // Only the third request found nothing ready in the first network. A showing that fails to open
  // does not add to this count.
  EXPECT_EQ(Sent("AdMobRewardAdShowFail ReviveVideo default"), 1);
}

TEST_F(AdControllerTest, AnInterstitialRequestAnswersTrueBeforeItReturnsAndShowsNothing) {
  const auto asked = ads->log.All();
  for (int request = 1; request <= 2; ++request) {
    AdController::Instance()->_ShowInterstitialAd(Note());
    EXPECT_EQ(Answers().size(), static_cast<std::size_t>(request));
  }
  EXPECT_THAT(Answers(), ElementsAre(Answer{true, AdType::Admob}, Answer{true, AdType::Admob}));
  // An unchanged log means that neither request asked the first network for another ad.
  EXPECT_EQ(ads->log.All(), asked);
}

TEST_F(AdControllerTest, TheHouseInterstitialAnswersTheLastInterstitialRequest) {
  // The house ads are built from this resource, so it has to be written before they are asked for.
  resources.Write("OurAds/OurAdsManager.json", R"({"components": {"OurAdsManager": {}}})");
  AdController::Instance()->_ShowInterstitialAd(Note());
  AdController::Instance()->showOurInterstitialAds();
  // The same callback is called twice: with true by the request itself, then with false by the
  // house ad. The controller therefore keeps the last callback after it has answered.
  EXPECT_THAT(Answers(), ElementsAre(Answer{true, AdType::Admob}, Answer{false, AdType::OurAd}));
}

TEST_F(AdControllerTest, TheStartAdIsReadyOnceTheAppOpenAdHasLoaded) {
  EXPECT_FALSE(AdController::Instance()->IsAppOpenCanShow());
  ads->Answer(Kind::AppOpen);
  EXPECT_TRUE(AdController::Instance()->IsAppOpenCanShow());
  EXPECT_FALSE(AppOpenAdController::Instance().isAppOpenLoadedFailedOnStart);
}

TEST_F(AdControllerTest, EitherNetworksInterstitialCountsAsLoaded) {
  EXPECT_FALSE(AdController::Instance()->IsInterstitialLoaded());
  placements->Loaded("Interstitial_Android");
  EXPECT_TRUE(AdController::Instance()->IsInterstitialLoaded());
  // The first network's interstitial is still waiting, so the true above came from the second
  // network alone.
  EXPECT_EQ(ads->Waiting(Kind::Interstitial), 1);
  ads->Answer(Kind::Interstitial);
  EXPECT_TRUE(AdController::Instance()->IsInterstitialLoaded());
}

}  // namespace
