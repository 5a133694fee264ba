#include <gmock/gmock.h>

#include <algorithm>

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/SdkWorld.h"

namespace {

using namespace BrelvanTools;
using Kind = fake::FakeMobileAds::Kind;

// What is loaded when the fourth probe starts, and whether the no-network panel opens then.
struct Case {
  std::string loaded;
  bool opens;
};

void PrintTo(const Case& loaded, std::ostream* out) { *out << loaded.loaded; }

// The network is gone from the start; the probe site is the test's server.
struct WatchdogTest : sdk_test::SdkWorld {
  WatchdogTest() {
    ProvideAll();
    MakeRoot();
  }

  // Runs 0.1 s frames, each followed by the end of any probe under way.
  void Pass(double seconds) {
    for (long frames = std::lround(seconds * 10); frames > 0; --frames) {
      Frame(0.1);
      Settle();
    }
  }
  // The probes ask for the head of a site; the promotion list is fetched with a get.
  int Probes() const {
    return static_cast<int>(std::ranges::count(server.Requests(), "HEAD", &test::ServedRequest::method));
  }
  static bool Offnet() { return UIManager::Instance().IsActive(UIType::OFFNET); }
  static AdController& Ads() { return *AdController::Instance(); }
};

struct FourthProbeTest : WatchdogTest, testing::WithParamInterface<Case> {};

TEST_P(FourthProbeTest, TheFourthProbeAfterThreeFailuresOpensTheNoNetworkPanelUnlessAnInterstitialIsLoaded) {
  if (GetParam().loaded == "first") ads->Answer(Kind::Interstitial);
  if (GetParam().loaded == "second") placements->Loaded("Interstitial_Android");
  Pass(9.5);
  EXPECT_EQ(Probes(), 0);
  for (int probe = 1; probe <= 3; ++probe) {
    Pass(10);
    EXPECT_EQ(Probes(), probe);
    EXPECT_EQ(Ads().networkFailedTimes, probe);
    EXPECT_FALSE(Offnet());
  }
  Pass(10);
  EXPECT_EQ(Probes(), 4);
  EXPECT_EQ(Offnet(), GetParam().opens);

  server.Serve("/", {});
  Pass(10);
  EXPECT_EQ(Probes(), 5);
  EXPECT_FALSE(Offnet());
  EXPECT_EQ(Ads().networkFailedTimes, 0);
  EXPECT_EQ(Ads().deltaNetworkCheckTime, 60);
  // The next one starts 60 s after the last one started.
  Pass(50);
  EXPECT_EQ(Probes(), 5);
  Pass(1);
  EXPECT_EQ(Probes(), 6);
}

INSTANTIATE_TEST_SUITE_P(Loaded, FourthProbeTest,
                         testing::Values(Case{"nothing", true}, Case{"first", false}, Case{"second", false}),
                         [](const auto& info) { return info.param.loaded; });

TEST_F(WatchdogTest, AReachableProbeClosesThePanelWhoeverOpenedIt) {
  server.Serve("/", {});
  UIManager::Instance().ShowPanel(UIType::OFFNET, false);
  Pass(10.5);
  EXPECT_EQ(Probes(), 1);
  EXPECT_FALSE(Offnet());
}

TEST_F(WatchdogTest, LongFramesAndAStoppedClockDoNotCount) {
  for (int frame = 0; frame < 20; ++frame) Frame(1.5);
  EXPECT_EQ(Ads().passTime, 0);
  Time::SetScale(0);
  Pass(20);
  EXPECT_EQ(Ads().passTime, 0);
  Time::SetScale(1);
  Pass(10.5);
  EXPECT_EQ(Probes(), 1);
}

}  // namespace
