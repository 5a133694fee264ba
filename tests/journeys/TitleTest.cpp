#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

// A run of a player who has been through the tutorial.
struct SecondRun : testing::Test {
  SecondRun() {
    for (const char* key : {"isAcceptProctol", "isAcceptProctolForAd", "GuideADSPanel"}) {
      game.Do(std::string("pref ") + key + " 1");
    }
  }
  void TearDown() override { EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log(); }

  std::string Panels() { return game.Do("status")["panels"].Dump(); }

  test::Drive game;
};

TEST_F(SecondRun, GoesThroughTheSplashToTheTitleWhereEscapeAsksToLeave) {
  game.Do("step 0.5");
  EXPECT_EQ(Panels(), R"(["StartPanel"])");
  game.Do("until UICanvas/MenuPanel 17");
  EXPECT_EQ(Panels(), R"(["MenuPanel"])");
  game.Do("key Escape down");
  game.Do("until UICanvas/RatePanel 1");
}

TEST_F(SecondRun, ANewDayMovesTheCheckInOn) {
  for (const char* command : {"pref OnlineDay 3", "pref songInfo_Count 1", R"(pref songInfo_key0 '"1148"')",
                              "pref songInfo_1148_isFreeUnlock 1", "until UICanvas/MenuPanel 17"}) {
    game.Do(command);
  }
  // The day is stored with the next save, which a song's start makes.
  game.Do("song 1085");
  EXPECT_EQ(game.Do("pref OnlineDay")["value"], 4);
}

TEST_F(SecondRun, OfTwoQuickTapsOnlyTheFirstEntersItsMode) {
  // Today's check-in song has been claimed, so that the check-in does not open over the main screen.
  for (const char* command : {"pref songInfo_Count 1", R"(pref songInfo_key0 '"1146"')",
                              "pref songInfo_1146_isFreeUnlock 1", "until UICanvas/MenuPanel 17"}) {
    game.Do(command);
  }
  game.Do("step 0.1");
  const std::string buttons = game.Do("tree UICanvas/MenuPanel/Front/Modes").Dump();
  game.Do("press MenuPanel::IntoFree");
  game.Do("press MenuPanel::IntoStory");
  game.Do("until UICanvas/MainPanel/bg/home/Views/FreeModel 1");
  game.Do("step 0.5");
  EXPECT_EQ(game.Do("status")["scene"], 2);

  // Back on the title, its buttons are where they were.
  game.Do("press MainPanel::closs");
  game.Do("until UICanvas/MenuPanel 2");
  game.Do("step 1");
  EXPECT_EQ(game.Do("tree UICanvas/MenuPanel/Front/Modes").Dump(), buttons);
  game.Do("song 1085");
  EXPECT_EQ(game.Do("pref OnlineDay")["value"], 1);
}

}  // namespace
