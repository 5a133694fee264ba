/*
 * Plays through the settings dialog from the title: calibration, the three switches and the
 * tutorial's replay, then checks the title's layout at three screen sizes. The Settings fixture
 * sets its preferences before the title loads, and its tests reach the dialog through
 * OpenSettings. TearDown checks the error count in the game's status, unless the test has ended
 * that run itself. ScreenShape shares none of this and starts a Drive of its own for each size.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

using engine::Json;
using test::Drive;

constexpr int kStartScene = 1;
const std::string kRows = "UICanvas/SettingPanel/Body/Sheet/Frame/Rows/";

// A player who has been through the tutorial, on the title with the settings open.
struct Settings : testing::Test {
  Settings() {
    for (const char* key : {"isAcceptProctol", "isAcceptProctolForAd", "GuideADSPanel"}) {
      game.Do(std::string("pref ") + key + " 1");
    }
  }
  void TearDown() override {
    // Set by a test that has called Finish, which must check the error count before that, as
    // nothing here asks a finished game.
    if (ended) return;
    EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
  }

  // Takes the drive as a parameter so that a second run, started after a restart, can be led the
  // same way as the fixture's own.
  static void OpenSettings(Drive& drive) {
    drive.Do("until UICanvas/MenuPanel 17");
    drive.Do("step 0.5");
    drive.Do("press MenuPanel::Settingpanel");
    drive.Do("until UICanvas/SettingPanel 1");
    drive.Do("step 0.5");
  }
  static bool Shows(Drive& drive, const std::string& path) { return drive.Try("tree " + path)["ok"].Bool(); }
  static bool ShowsOn(Drive& drive, const std::string& row) {
    const bool on = Shows(drive, kRows + row + "/Button/on");
    // Exactly one of the two pictures may show; both or neither fails here, under the row's name.
    EXPECT_NE(on, Shows(drive, kRows + row + "/Button/off")) << row;
    return on;
  }

  // Plays a whole song with the keys pressed so late, and answers its counts.
  Json PlayLate(int song, int lateMs) {
    game.Do(fmt::format("song {}", song));
    game.Do(fmt::format("autoplay {}", lateMs));
    double end = 0;
    const Json chart = game.Do("chart");
    for (const Json& note : chart["notes"].Items()) {
      // The latest end over all notes, whatever their order, turned from milliseconds into seconds
      // for the step command. A note reached at 60000 and held for 1500 ends at 61.5, so the song
      // is stepped for 62 seconds.
      end = std::max(end, (note["Note_Reach"].Number() + note["Note_Continued"].Number()) / 1000);
    }
    game.Do(fmt::format("step {}", end + 0.5));
    // Read before the wait below for the lanes to go, which in turn lets the next call start its
    // song from a cleared stage.
    Json status = game.Do("status");
    game.Do("autoplay off");
    game.Do("gone Lanes 10");
    return status;
  }

  Drive game;
  bool ended = false;
};

TEST_F(Settings, ACalibrationSetInItsPanelMovesThePerfectWindowOfTheNextSong) {
  OpenSettings(game);
  game.Do("press SettingPanel::onCailBtn");
  game.Do("until UICanvas/CalibratePanel 1");
  game.Do("step 0.5");
  // Held, the plus button steps once, then adds 2 ms a frame after half a second.
  game.Do("key Right down");
  // Long enough to pass the half second and repeat for about 0.4 seconds more.
  game.Do("step 0.9");
  game.Do("key Right up");
  game.Do("step 1");
  // The value reached depends on the number of frames, so it is read from the panel and used from
  // here on as the expected preference and as the lateness of the presses.
  const int offset =
      std::stoi(game.Do("tree UICanvas/CalibratePanel/Frame/Value/Text")["tree"]["text"].String());
  // The last checks need an offset beyond the Perfect window but still near enough for the notes
  // to count as cool, not as missed.
  ASSERT_GT(offset, 80);
  ASSERT_LT(offset, 200);
  game.Do("press CalibratePanel::onClose");
  game.Do("gone UICanvas/CalibratePanel 2");
  EXPECT_EQ(game.Do("pref caliBrateValue")["value"], offset);
  game.Do("press SettingPanel::oncloss");

  // Late by exactly the calibrated offset, so the two cancel out and the notes count as perfect.
  const Json calibrated = PlayLate(1085, offset);
  EXPECT_GT(calibrated["perfect"].Int(), 30);
  EXPECT_EQ(calibrated["cool"].Int(), 0);
  EXPECT_EQ(calibrated["miss"].Int(), 0);
  // Pressed on time, every note is now early by the offset, which is wider than the Perfect window.
  const Json onTime = PlayLate(1085, 0);
  EXPECT_EQ(onTime["perfect"].Int(), 0);
  // The same song has the same notes, so those that were perfect must now all be cool; comparing
  // the two runs needs no fixed note count.
  EXPECT_EQ(onTime["cool"].Int(), calibrated["perfect"].Int());
}

TEST_F(Settings, TheThreeSwitchesTurnOffAndStaySoAfterARestart) {
  OpenSettings(game);
  for (const char* row : {"music", "sound", "vibration"}) EXPECT_TRUE(ShowsOn(game, row));
  for (const char* handler : {"onMusicBtn", "onSoundBtn", "onVibrateBtn"}) {
    game.Do(fmt::format("press SettingPanel::{}", handler));
    game.Do("step 0.2");
  }
  for (const char* row : {"music", "sound", "vibration"}) EXPECT_FALSE(ShowsOn(game, row));
  game.Do("press SettingPanel::oncloss");
  game.Do("gone UICanvas/SettingPanel 1");
  // TearDown skips this check once ended is set, so it is made here, while the game still runs.
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
  EXPECT_EQ(game.Finish(), 0);
  ended = true;

  // A new run on the same data folder: what it shows of the switches can only come from what the
  // first run saved.
  Drive again({.dataDir = game.DataDir()});
  OpenSettings(again);
  for (const char* row : {"music", "sound", "vibration"}) EXPECT_FALSE(ShowsOn(again, row));
  for (const char* key : {"musicSwitch", "soundSwitch", "vibrateSwitch"}) {
    EXPECT_EQ(again.Do(fmt::format("pref {}", key))["value"], 0) << key;
  }
  again.Do("press SettingPanel::onMusicBtn");
  again.Do("step 0.2");
  EXPECT_TRUE(ShowsOn(again, "music"));
  EXPECT_EQ(again.Do("pref musicSwitch")["value"], 1);
  EXPECT_EQ(again.Do("status")["errors"], 0) << again.Log();
}

TEST_F(Settings, TheTutorialReplayedAfterAVisitToTheChaptersEndsOnTheTitle) {
  game.Do("until UICanvas/MenuPanel 17");
  game.Do("step 0.5");
  game.Do("press MenuPanel::IntoOtherStory");
  game.Do("until UICanvas/MainPanel/bg/home/Views/OtherStoryModel 5");
  game.Do("step 1");
  game.Do("press MainPanel::closs");
  OpenSettings(game);

  game.Do("press SettingPanel::OnPlaySong");
  game.Do("until Lanes 30");
  // Presses the notes on time, so that the tutorial is played to its end instead of being failed.
  game.Do("autoplay 0");
  game.Do("gone Lanes 200");
  game.Do("until UICanvas/MenuPanel 10");
  const Json status = game.Do("status");
  EXPECT_EQ(status["scene"], kStartScene) << status.Dump();
  // Compares the whole list, so a panel left over from the visit to the chapters fails too.
  EXPECT_EQ(status["panels"], Json(Json::Array{"MenuPanel"}));
}

struct Box {
  double left, top, width, height;
  // Strict comparisons: boxes that only touch do not overlap, such as one from 0 to 100 beside one
  // that starts at 100.
  bool Overlaps(const Box& other) const {
    return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
           other.top < top + height;
  }
};

Box BoxOf(Drive& game, const std::string& path) {
  const Json rect = game.Do("tree " + path)["tree"]["rect"];
  return {rect[0].Number(), rect[1].Number(), rect[2].Number(), rect[3].Number()};
}

struct ScreenShape : testing::TestWithParam<std::pair<int, int>> {};

// The settings and skins buttons sit in the title's top corners, on the screen and clear of the mode buttons.
TEST_P(ScreenShape, TheTitleOpensTheSettingsFromACornerClearOfTheModes) {
  const auto [width, height] = GetParam();
  Drive game({.flags = {"--size", fmt::format("{}x{}", width, height)}});
  for (const char* key : {"isAcceptProctol", "isAcceptProctolForAd", "GuideADSPanel"}) {
    game.Do(std::string("pref ") + key + " 1");
  }
  game.Do("until UICanvas/MenuPanel 17");
  game.Do("step 1");
  const std::string front = "UICanvas/MenuPanel/Front/";
  const Box settings = BoxOf(game, front + "Settings"), skins = BoxOf(game, front + "Skins");
  for (const Box& corner : {settings, skins}) {
    EXPECT_GE(corner.left, 0);
    EXPECT_GE(corner.top, 0);
    EXPECT_LE(corner.left + corner.width, width);
    // Both corners must end within the top eighth of the screen, above 160 on a height of 1280.
    EXPECT_LT(corner.top + corner.height, height / 8.0);
    for (const char* mode : {"Modes/Story", "Modes/FreePlay", "Modes/Chapters"}) {
      EXPECT_FALSE(corner.Overlaps(BoxOf(game, front + mode))) << mode;
    }
  }
  EXPECT_FALSE(settings.Overlaps(skins));

  // A finger reaches it.
  game.Do("press MenuPanel::Settingpanel");
  game.Do("until UICanvas/SettingPanel 1");
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
}

// Width and height: 9:16, a taller 9:20, and the much wider 3:4 of a tablet.
INSTANTIATE_TEST_SUITE_P(Title, ScreenShape,
                         testing::Values(std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}));

}  // namespace
