#include <gmock/gmock.h>

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/MainThread.h"
#include "BrelvanTools/SDK/SdkWorld.h"
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "BrelvanTools/SDK/admob/InterstitialAdController.h"
#include "BrelvanTools/SDK/admob/NativeOverlayAdController.h"
#include "BrelvanTools/SDK/admob/RewardedAdController.h"
#include "BrelvanTools/SDK/varno/VarnoAdManager.h"

namespace {

using namespace BrelvanTools;
using Kind = fake::FakeMobileAds::Kind;
using testing::ElementsAre;

struct Answer {
  bool success;
  AdType network;
  bool onMainThread;
  bool operator==(const Answer&) const = default;
};

// Every SDK answers on threads of its own, while the frames go on and poll the controllers, so that the
// thread sanitizer sees each flag and completion that the SDKs share with the main thread.
struct SdkThreadsTest : sdk_test::SdkWorld {
  SdkThreadsTest() {
    Threaded();
    world.Provide<platform::ConsentInformation>(consent);
    world.Provide<platform::MobileAds>(ads);
    world.Provide<platform::PlacementAds>(placements);
    MakeRoot();
  }

  void Request() {
    AdController::Instance()->_ShowRewardAd(
        [this](bool success, AdType network) {
          const std::lock_guard lock(mutex);
          answers.push_back({success, network, IsMainThread()});
        },
        "UnlockSongVideo", "");
  }
  std::size_t Answered() {
    const std::lock_guard lock(mutex);
    return answers.size();
  }

  std::mutex mutex;
  std::vector<Answer> answers;
};

TEST_F(SdkThreadsTest, TheSdksOwnThreadsStartThePreloadAndEveryFirstNetworkAnswerReachesTheMainThread) {
  // Consent update, form and start each report from a thread; what follows them runs on the main thread.
  ASSERT_TRUE(Await([&] { return ads->log.Count("LoadAppOpen " + settings.adAppOpenUnit) == 1; }));
  ASSERT_TRUE(Await([&] { return placements->log.Count("Load Interstitial_Android") == 1; }));
  for (const Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::AppOpen}) ads->Answer(kind);
  ads->AnswerOverlay();
  placements->Loaded("Rewarded_Android");
  const auto& varno = *VarnoAdManager::GetInstance();
  NativeOverlayAdController& overlay = NativeOverlayAdController::Instance();
  ASSERT_TRUE(Await([&] {
    return InterstitialAdController::Instance().HoldsShowableAd() &&
           RewardedAdController::Instance().HoldsShowableAd() &&
           AppOpenAdController::Instance().HoldsShowableAd() && overlay.isAdRoaded &&
           varno.isCacheRewardFinish;
  }));
  overlay.ShowAd();
  EXPECT_TRUE(overlay.isAdShowing);

  // The interstitial goes first, then the rewarded ad, then the second network's video.
  Request();
  ads->Pay(Kind::Interstitial, 4000);
  ads->Close(Kind::Interstitial, false);
  // The stored completion is used once, and cleared.
  ASSERT_TRUE(
      Await([&] { return !InterstitialAdController::Instance().HasRewardCompletion() && Answered() == 1; }));
  Request();
  ads->Pay(Kind::Rewarded, 4000);
  ads->Close(Kind::Rewarded, true);
  ASSERT_TRUE(
      Await([&] { return !RewardedAdController::Instance().HasRewardCompletion() && Answered() == 2; }));
  Request();
  placements->Complete("Rewarded_Android", platform::ShowCompletion::Completed);
  ASSERT_TRUE(Await([&] { return Answered() == 3; }));
  JoinSdkThreads();

  // The second network's answer comes straight from its thread.
  EXPECT_THAT(answers, ElementsAre(Answer{true, AdType::Admob, true}, Answer{true, AdType::Admob, true},
                                   Answer{true, AdType::VarnoAd, false}));
  // Each closed ad asked for the next one, on the main thread.
  ASSERT_TRUE(
      Await([&] { return ads->Waiting(Kind::Interstitial) == 1 && ads->Waiting(Kind::Rewarded) >= 1; }));
  EXPECT_EQ(statistics->log.Count("VarnoAdRewardAdShowComplete UnlockSongVideo default"), 1);
}

TEST_F(SdkThreadsTest, LoadsThatFailOnTheSdksThreadsLeaveTheFormatsIdle) {
  ASSERT_TRUE(Await([&] { return ads->log.Count("LoadAppOpen " + settings.adAppOpenUnit) == 1; }));
  for (const Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::AppOpen}) ads->Answer(kind, false);
  ads->AnswerOverlay(false);
  AppOpenAdController& appOpen = AppOpenAdController::Instance();
  ASSERT_TRUE(Await([&] {
    return appOpen.isAppOpenLoadedFailedOnStart && !InterstitialAdController::Instance().isLoading &&
           !RewardedAdController::Instance().isLoading && !NativeOverlayAdController::Instance().isAdLoading;
  }));
  EXPECT_FALSE(appOpen.CanShowAd());
  Request();
  EXPECT_THAT(answers, ElementsAre(Answer{false, AdType::VarnoAd, true}));
}

}  // namespace
