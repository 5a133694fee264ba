/*
 * Opens the pause and revive dialogs over a song and checks what each button does to the clock,
 * the scene and the saved failure count. Songs are paused through Pause, or failed through Fail by
 * pressing nothing, and AwaitLoading follows each choice that loads a scene.
 */
#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

using engine::Json;

// The pause and revive dialogs, over a real song.
struct SongDialogs : testing::Test {
  explicit SongDialogs(std::vector<std::string> flags = {}) : game({.flags = std::move(flags)}) {}
  void TearDown() override { EXPECT_EQ(Status("errors"), 0) << game.Log(); }

  Json Status(const char* key) { return game.Do("status")[key]; }
  double Clock() { return Status("clock").Float(); }
  bool Shows(const std::string& path) { return game.Try("tree " + path)["ok"].Bool(); }
  // Sends the press itself, so a true answer means that the button has also been pressed.
  bool CanPress(const std::string& handler) { return game.Try("press " + handler)["ok"].Bool(); }

  void Pause() {
    game.Do("press GameDataUI::PauseGameBtn");
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(Shows("UICanvas/PausePanel"));
  }
  void Escape() {
    // The step between down and up gives the game a frame in which the key is held.
    for (const char* command : {"key Escape down", "step 0.01", "key Escape up", "step 0.01"})
      game.Do(command);
  }
  void Fail() {
    game.Do("until UICanvas/RevivePanel 90");
    game.Do("step 1.6");
  }
  void AwaitLoading() {
    // The panel must be seen first, or the wait for it to go could end before loading has begun.
    game.Do("until UICanvas/LoadPanel 1");
    game.Do("gone UICanvas/LoadPanel");
    game.Do("step 0.1");
  }
  Json Failures() { return game.Do("pref songInfo_1085_Free_FailNum")["value"]; }

  test::Drive game;
};

struct DeveloperSongDialogs : SongDialogs {
  DeveloperSongDialogs() : SongDialogs({"--developer"}) {}
};

TEST_F(SongDialogs, PauseFreezesEverythingAndResumesInTime) {
  game.Do("song 1085");
  game.Do("autoplay 0");
  game.Do("step 15");
  for (const bool byKey : {false, true}) {
    Pause();
    // Lets the dialog settle, since the tree must be exactly the same three seconds later.
    game.Do("step 0.3");
    const double pausedAt = Clock();
    const Json frozen = game.Do("tree");
    game.Do("step 3");
    EXPECT_EQ(Clock(), pausedAt);
    EXPECT_TRUE(game.Do("tree") == frozen);

    // The cast gives both branches the type void, as Escape returns nothing.
    byKey ? Escape() : void(game.Do("press PausePanel::ContinueGame"));
    game.Do("step 10");
    // The clock is in milliseconds: ten seconds played and none of the three paused.
    EXPECT_NEAR(Clock(), pausedAt + 10'000, 40);
  }
  EXPECT_GT(Status("perfect").Int(), 0);
  EXPECT_EQ(Status("cool"), 0);
  EXPECT_EQ(Status("miss"), 0);
}

TEST_F(SongDialogs, PauseRestartsAndGivesUpOnlyOnce) {
  game.Do("song 1085");
  game.Do("step 5");
  Pause();
  game.Do("press PausePanel::AgainGameBtn");
  AwaitLoading();
  game.Do("step 5");
  // Accepts 100 to 2900; a song that had gone on instead of restarting would be about 5000
  // further.
  EXPECT_NEAR(Clock(), 1500, 1400);

  Pause();
  // The first press gives up. The others, and Escape, follow before the dialog has gone and must
  // change nothing.
  for (const char* handler : {"ClossPevivePanel", "ClossPevivePanel", "AgainGameBtn", "ContinueGame"})
    game.Do(std::string("press PausePanel::") + handler);
  Escape();
  EXPECT_TRUE(Shows("UICanvas/PausePanel"));
  AwaitLoading();
  EXPECT_EQ(Status("scene"), 2);
}

TEST_F(DeveloperSongDialogs, ReviveGoesOnFromWhereTheSongFailed) {
  game.Do("song 1085");
  Fail();
  const double failedAt = Clock();
  game.Do("app background");
  game.Do("app foreground");
  game.Do("press RevivePanel::onReviveBtn");
  EXPECT_FALSE(Shows("UICanvas/RevivePanel"));
  game.Do("step 0.6");
  EXPECT_GT(Status("health").Float(), 19);
  // Of the 0.6 seconds stepped the clock gains only about 0.1, so the song waits some half a
  // second after a revival.
  EXPECT_NEAR(Clock(), failedAt + 100, 40);
}

TEST_F(SongDialogs, SecondFailureOffersEasyModeAndGivingUpComesLate) {
  const std::string group = "UICanvas/RevivePanel/bg/btn/freerevirebtn/";
  game.Do("song 1085");
  // The full chart's size, against which the easy one is compared below.
  const std::size_t notes = game.Do("chart")["notes"].Items().size();
  Fail();
  EXPECT_EQ(Failures(), 1);
  // One failure is not enough; the easy mode is offered from the second.
  EXPECT_FALSE(CanPress("RevivePanel::EasyBtnOnClick"));
  game.Do("press RevivePanel::AgainGameBtn");
  AwaitLoading();

  Fail();
  EXPECT_EQ(Failures(), 2);
  game.Do("press RevivePanel::EasyBtnOnClick");
  AwaitLoading();
  EXPECT_EQ(game.Do("pref songInfo_1085_Free_Easy")["value"], 1);
  EXPECT_LT(game.Do("chart")["notes"].Items().size(), notes);

  Fail();
  EXPECT_TRUE(Shows(group + "EasyTip"));
  EXPECT_FALSE(Shows(group + "Easy"));
  // Fail has already stepped 1.6 seconds, so the button is still hidden at 3.4 seconds and can be
  // pressed at 3.6.
  game.Do("step 1.8");
  EXPECT_FALSE(Shows(group + "GiveUp"));
  game.Do("step 0.2");
  game.Do("press RevivePanel::ClossPevivePanel");
  AwaitLoading();
  EXPECT_EQ(Status("scene"), 2);
}

}  // namespace
