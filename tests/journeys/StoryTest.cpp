/*
 * Plays the story mode of a running game from the week map. The fixture brings the game to the map
 * with week 1 chosen, and after each test requires an error count of 0. A song then goes through
 * the helpers in order: AwaitLoading sees its loading panel come and go, and TapThroughDialogue
 * clears the talk that holds the song back. The tests check when a cleared week counts as cleared,
 * and that a week does not start without the network.
 */
#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

using engine::Json;

// A returning player who has chosen week 1 on the map.
struct Story : testing::Test {
  void SetUp() override {
    for (const char* command :
         {"pref isAcceptProctol 1", "pref isAcceptProctolForAd 1", "pref GuideADSPanel 1",
          "until UICanvas/MenuPanel 17", "step 0.5", "press MenuPanel::IntoStory", "until UICanvas/MainPanel",
          "step 1", "press MapMove::PlaneMove 1", "step 3"}) {
      game.Do(command);
    }
  }
  void TearDown() override { EXPECT_EQ(Status("errors"), 0) << game.Log(); }

  Json Status(const char* key) { return game.Do("status")[key]; }
  Json Pref(const std::string& key) { return game.Do("pref " + key)["value"]; }

  // Waits for the panel to appear before waiting for it to go, since a wait for its absence alone
  // could end before it had opened. Between two songs the first wait also lasts through the song
  // being played.
  void AwaitLoading() {
    game.Do("until UICanvas/LoadPanel 120");
    game.Do("gone UICanvas/LoadPanel");
  }
  void TapThroughDialogue() {
    const std::string chat = "Canvas/GameDataUI/Chat";
    game.Do("until " + chat);
    game.Do("step 3");
    ASSERT_EQ(Status("clock"), 0) << "the song waits for the dialogue";
    // Taps until the button can no longer be pressed. The limit of 100 turns a dialogue without an
    // end into a failure instead of an endless loop.
    for (int taps = 0; game.Try("press TalkUIManager::NextTalk")["ok"].Bool(); ++taps) {
      ASSERT_LT(taps, 100) << "the dialogue never ends";
      game.Do("step 0.2");
    }
    game.Do("gone " + chat);
  }
  // A step between down and up lets the game run while the key is held.
  void Escape() {
    for (const char* command : {"key Escape down", "step 0.1", "key Escape up", "step 1"}) game.Do(command);
  }

  test::Drive game{{.flags = {"--fps", "30"}}};
};

TEST_F(Story, WeekOneWithItsDialoguesOpensWeekTwo) {
  game.Do("autoplay 0");
  game.Do("press MainPanel::testStory");
  for (const std::string song : {"1085", "1086", "1087"}) {
    AwaitLoading();
    ASSERT_EQ(Status("song"), song);
    // An ASSERT in the helper returns from the helper alone, and this wrapper makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(TapThroughDialogue());
    // Holds during all three songs: the week is cleared once the third has been played, not when
    // it starts.
    EXPECT_NE(Pref("story_map_1_isallclear"), 1);
  }
  AwaitLoading();
  EXPECT_EQ(Pref("story_map_1_isallclear"), 1);
  EXPECT_EQ(Pref("songInfo_1085_HightRating"), 1);

  // Away with the request for a rating.
  game.Do("step 1");
  Escape();
  for (const char* command : {"press MapMove::PlaneMove 2", "step 3", "press MainPanel::testStory"}) {
    game.Do(command);
  }
  AwaitLoading();
  EXPECT_EQ(Status("song"), "1088");
}

TEST_F(Story, OfflineAWeekDoesNotStartUntilTheNetworkIsBack) {
  game.Do("net off");
  // The panel is closed with its button in the first round and with Escape in the second.
  for (const bool byKey : {false, true}) {
    game.Do("press MainPanel::testStory");
    game.Do("step 2.5");
    EXPECT_EQ(Status("panels").Dump(), R"(["MainPanel","OffNetPanel"])");
    // The main panel's button must not react while the other panel lies over it.
    EXPECT_FALSE(game.Try("press MainPanel::closs")["ok"].Bool());
    // Escape returns void, so the other branch is cast to void to give both the same type.
    byKey ? Escape() : void(game.Do("press OffNetPanel::OKtbn"));
    game.Do("gone UICanvas/OffNetPanel 1");
    EXPECT_TRUE(Status("song").IsNull());
  }
  game.Do("net on");
  game.Do("press MainPanel::testStory");
  AwaitLoading();
  EXPECT_EQ(Status("song"), "1085");
}

}  // namespace
