/*
 * Starts the game on temporary resources against a local server, and checks the first start online
 * and offline, the migration of an old save and the end of a run on a malformed list. The fixture
 * copies the resources and adds twelve week files, and Options points a game at them, at the data
 * folder and at the server. Both folders outlive the single game, so a later game in the same test
 * finds the state that an earlier one left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Drive.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

namespace {

using test::Drive;
using testing::HasSubstr;

struct StartUp : testing::Test {
  StartUp() {
    copy(test::FixturePath("startup"), resources.Path(), std::filesystem::copy_options::recursive);
    for (int week = 1; week <= 12; ++week) {
      // Doubled braces are literal ones to fmt, and the single pair takes the songs. Week 1 gets
      // [["Tide", "Gull"]], the others an empty list.
      resources.Write(fmt::format("GameData/Week/week{}.json", week),
                      fmt::format(R"({{"songs": [{}], "storyName": "", "weekName": "", "startUnlocked": true,
                                      "hideStoryMode": false, "hideFreeplay": false, "weekBefore": 0}})",
                                  week == 1 ? R"(["Tide", "Gull"])" : ""));
    }
  }

  Drive::Options Options() const {
    return {data.Path(), {"--resources", resources.Path(), "--server", server.Url()}};
  }

  std::filesystem::path WriteOldSave(const std::string& json) {
    const std::filesystem::path file = data / "SavaData/data.json";
    create_directories(file.parent_path());
    // After sh -c and its script, the next argument becomes $0 and the one after it $1, so the
    // JSON reaches printf without any quoting of its own. The save is gzip data written as base64
    // text.
    EXPECT_EQ(
        test::Process({"/bin/sh", "-c", R"(printf %s "$0" | gzip | base64 > "$1")", json, file}).Finish(), 0);
    return file;
  }

  test::TempDir resources;
  test::TempDir data;
  test::LoopbackServer server;
};

TEST_F(StartUp, AFirstRunShowsTheTermsAndAsksTheServer) {
  server.Serve("/updateurl", {R"({"head": {"code": "200"}, "data": {"url": "https://songs.example"}})"});
  Drive game(Options());
  game.Do("until UICanvas/ProtocolPanel");
  game.Do("step 1");
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
  EXPECT_THAT(game.Log(), HasSubstr("url: https://songs.example"));
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(StartUp, OfflineItStartsAndAsksNobody) {
  Drive game(Options());
  for (const char* command :
       {"net off", "date 2031-05-06T07:08:09", "until UICanvas/ProtocolPanel", "net on", "step 1"}) {
    game.Do(command);
  }
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
  // The network has been back for a step by now, and still no request may have arrived.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_THAT(game.Try("date someday")["error"].String(), HasSubstr("someday"));
}

TEST_F(StartUp, AnOldSaveMigratesAndItsStateOutlastsRestarts) {
  const auto file =
      WriteOldSave(R"({"coin": 321, "musicSwitch": false, "songInfo": {"1085": {"isPlay": true}},
                                     "StorySongitem": {"1085": {"HightScore": 4500}}})");
  for (int run = 0; run < 3; ++run) {
    Drive game(Options());
    game.Do("until UICanvas/ProtocolPanel");
    EXPECT_FALSE(exists(file));
    // Run 0 finds the 321 of the old save and stores 322, run 1 finds 322 and stores 323. A second
    // migration would bring 321 back.
    EXPECT_EQ(game.Do("pref coin")["value"], 321 + run);
    EXPECT_EQ(game.Do("pref musicSwitch")["value"], 0);
    EXPECT_EQ(game.Do("pref songInfo_1085_HightScore")["value"], 4500);
    game.Do(fmt::format("pref coin {}", 322 + run));
    // As after an update, which makes the next start save everything that it has loaded.
    game.Do(R"(pref version '"older"')");
    // A kill leaves no time for an orderly end, so the next run finds just what was stored before
    // it.
    game.Kill();
  }
}

TEST_F(StartUp, AMalformedListIsNamedAndEndsTheRunWithTheSavedStateUntouched) {
  const auto file = WriteOldSave(R"({"coin": 321})");
  resources.Write("GameData/Skin.json", "[\n{\"id\": \"many\"}]");
  Drive game(Options());
  game.Do("pref coin 5");
  // The game may end before it answers this step, hence Try.
  game.Try("step 1");
  EXPECT_EQ(game.Finish(), 1);
  EXPECT_THAT(game.Log(), HasSubstr("Skin.json:2:"));
  EXPECT_TRUE(exists(file));
  Drive next(Options());
  // This game is asked for values without being stepped, so they show what the failed run left:
  // the coin that was set, and no version.
  EXPECT_EQ(next.Do("pref coin")["value"], 5);
  EXPECT_TRUE(next.Do("pref version")["value"].IsNull());
}

}  // namespace
