/*
 * Works the week map of a running game with taps and fingers, and reads the scene tree to see the
 * result. A test first calls Open, which stores the player's state before the menu comes up and
 * then enters the story mode. Tap then chooses a week and waits for the plane, and Shows, Text and
 * X look at the map and its card. After each test the error count must be 0.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

const std::string kView = "UICanvas/MainPanel/bg/home/Views/StoryModel/";
const std::string kMap = kView + "View/Map";

struct WeekMap : testing::Test {
  // The prefs of the test are set before any waiting, so the map is built from them.
  void Open(std::vector<std::string> prefs = {}) {
    prefs.insert(prefs.end(), {"isAcceptProctol 1", "isAcceptProctolForAd 1", "GuideADSPanel 1"});
    for (const std::string& pref : prefs) game.Do("pref " + pref);
    for (const char* command : {"until UICanvas/MenuPanel 17", "step 0.5", "press MenuPanel::IntoStory"}) {
      game.Do(command);
    }
    game.Do("until " + kMap);
    game.Do("step 1");
  }
  void TearDown() override { EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log(); }

  // The default of 3 seconds lets the plane arrive, while a short wait leaves it in the air for
  // the next tap.
  void Tap(int week, double thenWait = 3) {
    game.Do(fmt::format("tap {}/Week{}", kMap, week));
    game.Do(fmt::format("step {}", thenWait));
  }
  bool Shows(const std::string& path) { return game.Try("tree " + kView + path)["ok"].Bool(); }
  std::string Text(const std::string& path) {
    return game.Do("tree " + kView + path)["tree"]["text"].String();
  }
  // Takes a whole path, unlike Shows and Text, which put kView in front.
  double X(const std::string& path) { return game.Do("tree " + path)["tree"]["position"][0].Number(); }

  test::Drive game;
};

TEST_F(WeekMap, OnlyAnOpenWeekIsFlownToAndStarted) {
  Open({"songInfo_1085_HightScore 1250.5"});
  Tap(2);
  EXPECT_FALSE(Shows("Card"));
  EXPECT_TRUE(Shows("View/Map/Week1/onpoint"));

  const double start = X(kMap + "/Plane");
  Tap(1);
  EXPECT_NEAR(X(kMap + "/Plane"), X(kMap + "/Week1"), 0.01);
  // The plane is over week 1 and yet at its old place on the screen, so it is the map that has
  // moved.
  EXPECT_NEAR(X(kMap + "/Plane"), start, 0.01) << "the map follows the plane";
  EXPECT_EQ(Text("Card/Week"), "Week 1");
  EXPECT_EQ(Text("Card/Score"), "SCORE:1250.5");
  game.Do("press MainPanel::testStory");
  game.Do("gone " + kMap);
  EXPECT_EQ(game.Do("status")["song"], "1085");
}

TEST_F(WeekMap, AClearedWeekOpensTheNextAndTapsDuringAFlightAreIgnored) {
  Open({"story_map_1_isallclear 1", "story_map_1_isnewmap 1"});
  EXPECT_FALSE(Shows("View/Map/Week1/onpoint"));
  Tap(1, 0.1);
  // Comes 0.1 seconds into the flight to week 1 and must have no effect. The same tap works
  // further down, once the plane has landed.
  Tap(2);
  EXPECT_EQ(Text("Card/Week"), "Week 1");
  EXPECT_TRUE(Shows("Card/Cleared"));
  Tap(2);
  EXPECT_EQ(Text("Card/Week"), "Week 2");
  EXPECT_FALSE(Shows("Card/Cleared"));
}

TEST_F(WeekMap, WeekFourBecomesTheFinale) {
  Open({"story_map_1_isallclear 1", "story_map_3_isallclear 1", "story_map_7_isallclear 1",
        "songInfo_1097_HightRating 0.5"});
  EXPECT_TRUE(Shows("View/Map/Week4/red"));
  // Week 2 is looked at first, to show that the finale's text belongs to week 4 and not to every
  // card.
  Tap(2);
  EXPECT_NE(Text("Card/Story"), "FINALE");
  Tap(4);
  EXPECT_EQ(Text("Card/Story"), "FINALE");
}

TEST_F(WeekMap, FingersPanItWithinItsEdgesAndZoomIt) {
  Open();
  const auto spacing = [this] { return X(kMap + "/Week2") - X(kMap + "/Week1"); };
  const auto finger = [this](int id, const char* action, int x) {
    game.Do(fmt::format("pointer {} {} {} 900", id, action, x));
    game.Do("step 0.02");
  };
  const double centre = X(kMap), before = spacing();
  // Weeks 1 and 2 are 170 map units apart, so this is the screen length of one unit: a spacing of
  // 255 would give 1.5. Dividing by it states the expected shift in map units, whatever the scale
  // of the screen.
  const double unit = before / 170;
  finger(0, "down", 700);
  for (int x = 650; x > 0; x -= 100) finger(0, "move", x);
  finger(0, "up", 50);
  game.Do("step 1");
  EXPECT_NEAR((X(kMap) - centre) / unit, -640, 0.5);

  finger(0, "down", 340);
  finger(1, "down", 380);
  // The fingers start 40 apart around 360 and end at 40 and 680, which is 640 apart.
  for (int apart = 40; apart < 340; apart += 20) {
    finger(0, "move", 360 - apart);
    finger(1, "move", 360 + apart);
  }
  EXPECT_GT(spacing(), before * 1.3);
}

}  // namespace
