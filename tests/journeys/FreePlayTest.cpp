#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/Drive.h"
#include "support/Paths.h"

namespace {

using test::Drive;
using testing::HasSubstr;

constexpr int kRowHeight = 128;
// The centred row, in the driver's screen.
constexpr int kCentreY = 800;

// Opens the list, which centres its third song, and drags the first to the centre. The first two check-in
// songs have been claimed, so that the day stays on the first and the check-in does not open over the list.
void OpenAtFirstSong(Drive& game) {
  for (const char* command :
       {"pref isAcceptProctol 1", "pref isRate 1", "pref GuideADSPanel 1", "pref OnlineDay 1",
        "pref songInfo_Count 2", R"(pref songInfo_key0 '"1146"')", R"(pref songInfo_key1 '"1147"')",
        "pref songInfo_1146_isFreeUnlock 1", "pref songInfo_1147_isFreeUnlock 1", "until UICanvas/MenuPanel",
        "step 1", "press MenuPanel::IntoFree", "until UICanvas/MainPanel", "step 2",
        "pointer 0 down 360 700"}) {
    game.Do(command);
  }
  for (int y = 700; y <= 700 + 2 * kRowHeight; y += 16) {
    game.Do(fmt::format("pointer 0 move 360 {}", y));
    game.Do("step 0.05");
  }
  game.Do("step 0.5");
  game.Do(fmt::format("pointer 0 up 360 {}", 700 + 2 * kRowHeight));
  game.Do("step 1");
}

void TapRow(Drive& game, int belowCentre) {
  for (const char* action : {"down", "up"}) {
    game.Do(fmt::format("pointer 0 {} 360 {}", action, kCentreY + belowCentre * kRowHeight));
    game.Do("step 0.02");
  }
}

// The list begins with the catalogue's first song after the tutorial.
std::string FirstFreeSong() {
  const auto catalogue = std::filesystem::path(test::ProgramPath("zub5-drive")).parent_path() /
                         "resources/GameData/SongList.json";
  const engine::Json rows = engine::Json::Parse(engine::ReadFile(catalogue), "SongList.json");
  for (const engine::Json& row : rows.Items()) {
    if (row["tag"].String() != "tutorial") return row["id"].String();
  }
  return "";
}

std::string Best(Drive& game) {
  return game.Do("tree UICanvas/MainPanel/bg/home/Views/FreeModel/Details/Best").Dump();
}

// Drawn as the game's window draws: the loading screen stays until the song's stage can be drawn whole.
TEST(FreePlay, ASongsStageShowsOnlyOnceItsPicturesAreReady) {
  Drive game({.flags = {"--draw"}});
  OpenAtFirstSong(game);
  TapRow(game, 0);
  game.Do("until UICanvas/LoadPanel 10");
  game.Do("gone UICanvas/LoadPanel 60");
  EXPECT_EQ(game.Do("status")["picturesPending"], false);
}

TEST(FreePlay, ASongPaysTwentyCoinsAndKeepsItsBestOverARestart) {
  Drive game;
  OpenAtFirstSong(game);
  EXPECT_THAT(Best(game), HasSubstr("\"SCORE:0\""));
  TapRow(game, 0);
  TapRow(game, 1);  // Too late: the first tap's song is starting.
  game.Do("gone UICanvas/MainPanel");
  game.Do("autoplay 0");
  game.Do("step 10");
  EXPECT_EQ(game.Do("status")["song"], FirstFreeSong());
  game.Do("until UICanvas/MainPanel 120");
  game.Do("step 1");
  EXPECT_EQ(game.Do("pref coin")["value"], 20);
  const std::string best = Best(game);
  EXPECT_THAT(best, HasSubstr("\"RATING:100%\""));
  EXPECT_THAT(best, testing::Not(HasSubstr("\"SCORE:0\"")));
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
  game.Finish();
  EXPECT_THAT(engine::ReadFile(game.DataDir() / "analytics.jsonl"),
              testing::ContainsRegex(R"("name":"FreeStyle_song_[a-z]+","pair":\["play","default"\])"));

  Drive again({.dataDir = game.DataDir()});
  OpenAtFirstSong(again);
  EXPECT_EQ(Best(again), best);
}

TEST(FreePlay, ATapWithoutANetworkOnlyOpensTheOfflineDialog) {
  Drive game;
  OpenAtFirstSong(game);
  game.Do("net off");
  TapRow(game, 0);
  game.Do("step 1");
  EXPECT_EQ(game.Do("status")["panels"].Dump(), R"(["MainPanel","OffNetPanel"])");
}

TEST(FreePlay, TheListAndTheMoreGamesPageShowTheMakersOtherApps) {
  Drive game;
  OpenAtFirstSong(game);
  game.Do("step 2");
  // The list's tile takes whichever app is next in turn.
  EXPECT_THAT(game.Do("tree UICanvas/MainPanel/bg/home/Views/FreeModel/Songs").Dump(),
              testing::ContainsRegex("Tidepool Friends|Kite Harbour|Lantern Deep"));
  game.Do("press MainPanel::onMoreGameBtn");
  game.Do("step 2");
  const std::string page = game.Do("tree UICanvas/MoreGamePanel").Dump();
  for (const char* app : {"Tidepool Friends", "Kite Harbour", "Lantern Deep"})
    EXPECT_THAT(page, HasSubstr(app));
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
}

}  // namespace
