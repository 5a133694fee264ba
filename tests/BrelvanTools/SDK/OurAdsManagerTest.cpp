/*
 * Checks the house ads against the built-in panels: how often a rewarded video may be shown, and
 * what its callback and the saved counters get when it is watched, skipped or refused. The fixture
 * builds a world with real resources and preferences and sets the clock, which the daily limit is
 * compared with. Manager runs a frame before it hands out the manager, so a test also moves the
 * world on whenever it fetches it.
 */
#include "BrelvanTools/SDK/OurAdsManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "BrelvanTools/SDK/AdsPanel.h"
#include "app/Components.h"
#include "engine/core/DateTime.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/scene/Registry.h"
#include "foundation/ui/UIManager.h"
#include "platform/Settings.h"
#include "support/Paths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using BrelvanTools::OurAdsManager;

// A world with the built-in panels, a toast to show and a clock that stands at a known minute.
struct HouseAds : testing::Test {
  HouseAds() {
    // The services come before the components and the canvas, which are made from them.
    game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
    game.world.Provide(std::make_shared<Preferences>(data.Path()));
    game.world.Provide(std::make_shared<platform::Settings>());
    app::RegisterComponents(Service<Registry>());
    game.Make(R"({"components": {"Canvas": {}, "UIManager": {}}})");
    // Given as local time and stored as UTC. The saved stamps are local again, so 14:05 on 9 March
    // 2025 is written as 202503091405.
    game.clock.SetDate(DateTime(2025, 3, 9, 14, 5).ToUtc());
  }

  OurAdsManager& Manager() {
    OurAdsManager& manager = OurAdsManager::Instance();
    game.Frame();
    return manager;
  }
  // Asks for a rewarded showing, and answers what the callback was told at once.
  std::optional<bool> Ask() {
    std::optional<bool> told;
    Manager().ShowRewardedAd([&told](bool rewarded) { told = rewarded; });
    answer = told;
    return told;
  }
  // Looks the panel up through its parent, so it is found even while it is hidden.
  Object& Panel() { return Object::FindActive("OurAdsManager(Clone)")->Child("AdsPanel"); }

  test::TempDir data;
  test::TestWorld game;
  std::optional<bool> answer;
};

struct Case {
  // The saved count and time of the last showing, as a previous run would have left them, and
  // whether a showing is then allowed.
  int count;
  std::string last;
  bool shown;
};

class DailyLimit : public HouseAds, public testing::WithParamInterface<Case> {};

TEST_P(DailyLimit, AllowsThreeShowingsADayTwoMinutesApart) {
  Preferences& preferences = Service<Preferences>();
  preferences.SetInt("DailyWatchOurAdsCount", GetParam().count);
  preferences.SetString("LastDailyWatchOurAdsTime", GetParam().last);
  EXPECT_EQ(Ask(), GetParam().shown ? std::nullopt : std::optional(false));
  EXPECT_EQ(Panel().IsActive(), GetParam().shown);
  EXPECT_EQ(Manager().IsAdShowing(), GetParam().shown);
  // The time is saved as soon as a showing starts, while a refusal leaves it alone. For 14:03 the
  // gap is exactly two minutes, which is enough; for 14:04 it is one, which is not.
  EXPECT_EQ(preferences.GetString("LastDailyWatchOurAdsTime"),
            GetParam().shown ? "202503091405" : GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(HouseAds, DailyLimit,
                         testing::Values(Case{0, "0", true},                // Never shown.
                                         Case{3, "202503082359", true},     // Yesterday's count is forgotten.
                                         Case{0, "202503091404", true},     // None yet today.
                                         Case{1, "202503091404", false},    // Too soon after the last.
                                         Case{2, "202503091403", true},     // Two minutes on.
                                         Case{3, "202503091300", false}));  // Three today.

TEST_F(HouseAds, AVideoWatchedToTheEndRewardsAndCountsAndOneClosedEarlyDoesNeither) {
  std::vector<bool> told;
  Manager().ShowRewardedAd([&told](bool rewarded) { told.push_back(rewarded); });
  auto& panel = Panel().Get<BrelvanTools::AdsPanel>();
  game.Run(1);
  EXPECT_FALSE(Panel().Child("Skip").IsActive());
  // 5.5 seconds have now been played. The skip button was still hidden after one.
  game.Run(4.5);
  EXPECT_TRUE(Panel().Child("Skip").IsActive());
  EXPECT_TRUE(Panel().Child("Banner").IsActive());

  // Skipping asks first, and the video stands still meanwhile.
  panel.SkipBtn();
  // Read after the skip was asked for, so any later advance would mean that the video plays on
  // behind the question.
  const double paused = Panel().Child("Video").Get<VideoPlayer>().Time();
  game.Run(1);
  EXPECT_TRUE(Panel().Child("Tip").IsActive());
  EXPECT_EQ(Panel().Child("Video").Get<VideoPlayer>().Time(), paused);
  panel.ContinueBtn();
  // Brings the time played to 11.5 seconds, since the paused second does not count. That is past
  // the end of the video.
  game.Run(6);
  EXPECT_TRUE(Panel().Child("End").IsActive());
  EXPECT_TRUE(Panel().Child("Close").IsActive());
  panel.CloseBtn();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_EQ(Service<Preferences>().GetInt("DailyWatchOurAdsCount"), 1);

  // Moves on 25 minutes, as a second showing right after the first would be refused.
  game.clock.SetDate(DateTime(2025, 3, 9, 14, 30).ToUtc());
  Manager().ShowRewardedAd([&told](bool rewarded) { told.push_back(rewarded); });
  game.Run(6);
  // Leaves after six seconds, before the end, so the callback gets false.
  panel.GiveUpBtn();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  // Still 1: the count grows with videos watched to the end, not with showings begun.
  EXPECT_EQ(Service<Preferences>().GetInt("DailyWatchOurAdsCount"), 1);
}

TEST_F(HouseAds, TheInterstitialAnswersFalseAtOnceAndThePanelHidesWhenItStarts) {
  std::optional<bool> told;
  Manager().ShowInterstitial([&told](bool shown) { told = shown; });
  // Answered within the call, with false, so a caller does not wait for a showing.
  EXPECT_EQ(told, false);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FALSE(Manager().IsAdShowing());
}

}  // namespace
