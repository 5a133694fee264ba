/*
 * Exercises the second ad network while the first is absent. Start provides the fake placement SDK
 * and creates the root, which initializes the manager and requests both placements. The tests then
 * play the SDK's part by reporting loads, failures and completed shows, and check the manager's
 * flags against the fake's call log. Changes to how the fake starts have to come before Start,
 * since initialization runs inside it.
 */
#include "BrelvanTools/SDK/varno/VarnoAdManager.h"

#include <gmock/gmock.h>

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/SdkWorld.h"

namespace {

using namespace BrelvanTools;
using platform::ShowCompletion;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The manager requests these same names at its start, so the fake's reports must use them to
// match.
constexpr const char* kRewarded = "Rewarded_Android";
constexpr const char* kInterstitial = "Interstitial_Android";

// The second network alone.
struct VarnoAdManagerTest : sdk_test::SdkWorld {
  void Start() {
    // Provided before the root exists, because creating the root already looks for the SDK.
    world.Provide<platform::PlacementAds>(placements);
    MakeRoot();
  }
  static VarnoAdManager& Varno() { return *VarnoAdManager::GetInstance(); }
  // Counts from the beginning of the test, so the request made at the start is included.
  int Loads(const std::string& placement) const { return placements->log.Count("Load " + placement); }
};

TEST_F(VarnoAdManagerTest, TheStartRequestsBothPlacementsTheRewardedOneFirst) {
  Start();
  EXPECT_TRUE(Varno().isInit);
  EXPECT_EQ(Varno().gameID, settings.secondAdGameId);
  EXPECT_THAT(placements->log.All(),
              ElementsAre("Initialize " + settings.secondAdGameId + " false",
                          std::string("Load ") + kRewarded, std::string("Load ") + kInterstitial));
  EXPECT_THAT(logs.Text(), HasSubstr("VarnoAdManager: OnInitializationComplete"));
}

TEST_F(VarnoAdManagerTest, APlacementThatIsLoadedOrLoadingIsNotRequestedAgain) {
  Start();
  // This request falls while the first load is under way, the next one after it has finished;
  // neither adds a load.
  Varno().RequestRewardedAd(kRewarded);
  placements->Loaded(kRewarded);
  EXPECT_TRUE(Varno().isCacheRewardFinish);
  EXPECT_FALSE(Varno().isCachingReward);
  Varno().RequestRewardedAd(kRewarded);
  placements->Loaded(kInterstitial);
  Varno().RequestInterstitial(kInterstitial);
  EXPECT_EQ(Loads(kRewarded), 1);
  EXPECT_EQ(Loads(kInterstitial), 1);
}

TEST_F(VarnoAdManagerTest, OnlyAVideoWatchedToTheEndAnswersAndEveryEndLoadsTheNext) {
  Start();
  for (const auto completion :
       {ShowCompletion::Completed, ShowCompletion::Skipped, ShowCompletion::Unknown}) {
    placements->Loaded(kRewarded);
    std::vector<bool> answers;
    // In the first round this is 1, from the start; the show makes it 2 and the end of the video
    // 3.
    const int loads = Loads(kRewarded);
    Varno().ShowRewardedAd([&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(Varno().isShowingRewardAds);
    // The next load starts with the show.
    EXPECT_EQ(Loads(kRewarded), loads + 1);
    placements->Complete(kRewarded, completion);
    EXPECT_FALSE(Varno().isShowingRewardAds);
    EXPECT_EQ(Loads(kRewarded), loads + 2);
    // One true for a completed video and an empty list otherwise: a skipped video gets no answer
    // at all, not a false one.
    EXPECT_EQ(answers, std::vector<bool>(completion == ShowCompletion::Completed, true));
  }
}

TEST_F(VarnoAdManagerTest, AShowWithNothingLoadedOnlyStartsALoad) {
  Start();
  placements->FailToLoad(kRewarded);
  EXPECT_FALSE(Varno().isCachingReward);
  Varno().ShowRewardedAd([](bool) { ADD_FAILURE(); });
  EXPECT_EQ(placements->log.Count(std::string("Show ") + kRewarded), 0);
  // One load from the start and one from the show that found nothing.
  EXPECT_EQ(Loads(kRewarded), 2);
  EXPECT_FALSE(Varno().isShowingRewardAds);
}

TEST_F(VarnoAdManagerTest, AShowThatFailsAnswersNothing) {
  Start();
  placements->Loaded(kRewarded);
  Varno().ShowRewardedAd([](bool) { ADD_FAILURE(); });
  Varno().OnShowFailed(kRewarded, 3, "Gone.");
  EXPECT_TRUE(Varno().isShowingRewardAds);
}

TEST_F(VarnoAdManagerTest, AnInterstitialThatFailedToLoadDoesNotCountForTheWatchdog) {
  Start();
  placements->FailToLoad(kInterstitial);
  EXPECT_FALSE(Varno().isCacheInterstitialFinish);
  EXPECT_FALSE(Varno().isCachingInterstitial);
  // With the first network absent, the answer rests on the second network alone.
  EXPECT_FALSE(AdController::Instance()->IsInterstitialLoaded());
  placements->Loaded(kInterstitial);
  EXPECT_TRUE(AdController::Instance()->IsInterstitialLoaded());
}

TEST_F(VarnoAdManagerTest, AnUnsupportedDeviceOrAFailedStartLoadsNothing) {
  placements->supported = false;
  Start();
  EXPECT_FALSE(Varno().isInit);
  EXPECT_THAT(placements->log.All(), IsEmpty());
  Varno().RequestRewardedAd(kRewarded);
  EXPECT_THAT(placements->log.All(), IsEmpty());
}

TEST_F(VarnoAdManagerTest, AFailedStartIsLoggedAndNotRetried) {
  placements->starts = false;
  Start();
  EXPECT_THAT(logs.Text(), HasSubstr("VarnoAdManager: OnInitializationFailed error: 2 message: No network."));
  // The exact match also proves that no load follows the failed start.
  EXPECT_THAT(placements->log.All(), ElementsAre("Initialize " + settings.secondAdGameId + " false"));
}

}  // namespace
