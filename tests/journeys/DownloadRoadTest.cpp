/*
 * Runs the game against a loopback server that hands out the two bundles of one song, and spoils
 * the answers, the network or the files along the way. Whether a song really works is decided by
 * ExpectPlays, which lets it play itself. The server's record of requests shows what was
 * downloaded, and the toast and the loading panel show what the player is told.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "support/Drive.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

namespace {

using engine::Json;
using test::Drive;
using testing::HasSubstr;

constexpr int kMainScene = 2;
const std::string kStage = "/ZUB/ZUB5/scene5_stilts";
const std::string kMusic = "/ZUB/ZUB5/scene5_oolong_music";

// Reads the real bundle from the server folder beside the program, so an undamaged reply can be
// played.
std::string Built(const std::string& path) { return engine::ReadFile(test::ProgramPath("server") + path); }

// A failing download brings it at its third try, which comes 3 s after the first.
std::string Toast(Drive& game) {
  game.Do("until UICanvas/TipPanel 10");
  return game.Do("tree UICanvas/TipPanel").Dump();
}

void ExpectPlays(Drive& game) {
  game.Do("song 1088");
  // The game hits the notes itself, so a single miss means that the song or its timing is broken.
  game.Do("autoplay 0");
  game.Do("step 25");
  const Json status = game.Do("status");
  EXPECT_GT(status["perfect"].Int(), 0);
  EXPECT_EQ(status["miss"].Int(), 0);
  EXPECT_EQ(status["errors"].Int(), 0) << game.Log();
}

// A game whose server the test can watch and spoil.
struct DownloadRoad : testing::Test {
  DownloadRoad() {
    for (const std::string& path : {kStage, kMusic}) server.Serve(path, {Built(path)});
  }

  long BundleRequests() const {
    return std::ranges::count_if(server.Requests(),
                                 [](const auto& request) { return request.path.starts_with("/ZUB/"); });
  }

  // The server comes first because the game is started with its address; on the way out the game
  // ends before its server does.
  test::LoopbackServer server;
  Drive game{{.flags = {"--server", server.Url(), "--fps", "30"}}};
};

TEST(EmbeddedServer, GivesASongToAnEmptyDataFolder) {
  Drive game;
  ExpectPlays(game);
}

TEST_F(DownloadRoad, ASecondStartDownloadsNothing) {
  game.Do("song 1088");
  const long first = BundleRequests();
  EXPECT_GE(first, 2);
  // The first game has to be over before another one opens the same data folder.
  game.Finish();

  Drive again({.dataDir = game.DataDir(), .flags = {"--server", server.Url()}});
  ExpectPlays(again);
  EXPECT_EQ(BundleRequests(), first);
}

TEST_F(DownloadRoad, OfflineGivesTheToastAndTheBackButton) {
  game.Do("net off");
  EXPECT_FALSE(game.Try("song 1088")["ok"].Bool());
  EXPECT_THAT(Toast(game), HasSubstr("Please check your network!"));
  EXPECT_THAT(game.Do("tree UICanvas/LoadPanel").Dump(), HasSubstr("Connect to the server..."));
  game.Do("press LoadPanel::onBackBtn");
  game.Do("gone UICanvas/LoadPanel 2");
  EXPECT_EQ(BundleRequests(), 0);

  game.Do("net on");
  ExpectPlays(game);
}

TEST_F(DownloadRoad, AFailedJobGoesOnToStartTheSong) {
  // The first three requests get a 500 and the fourth gets the file. The counter sits behind a
  // shared pointer, so copies of the handler go on counting together.
  server.Route(kMusic, [asked = std::make_shared<std::atomic<int>>(0)](const auto&) {
    return ++*asked <= 3 ? test::ServedReply{.status = 500} : test::ServedReply{Built(kMusic)};
  });
  ExpectPlays(game);
  // The name in the log proves that the failures did happen and the song did not start from an
  // untroubled download.
  EXPECT_THAT(game.Log(), HasSubstr("scene5_oolong_music: "));
}

TEST_F(DownloadRoad, GoingBackCancelsTheJobs) {
  // A restart takes the road too, and unlike `song` does not wait for its end.
  game.Do("song 1088");
  const auto music = game.DataDir() / "abBundle2/scene5_oolong_music";
  // With its music gone, the restart has to download again, and the server now refuses it.
  remove(music);
  server.Serve(kMusic, {.status = 500});
  for (const char* command : {"press GameDataUI::PauseGameBtn", "step 0.5", "press PausePanel::AgainGameBtn"})
    game.Do(command);
  EXPECT_THAT(Toast(game), HasSubstr("Please check your network!"));
  game.Do("press LoadPanel::onBackBtn");
  // The server is healed before the long wait, so a job that was still alive would succeed and
  // leave the file behind for the check below.
  server.Serve(kMusic, {Built(kMusic)});
  game.Do("step 20");
  EXPECT_FALSE(exists(music));
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
}

TEST_F(DownloadRoad, ADamagedBundleLeadsBackAndIsFetchedAgain) {
  const test::TempDir folder;
  engine::WriteBundle(folder / "other", {{"readme.txt", "a sound archive, but no song"}});
  // The stage gets bytes that are no archive at all, the music a whole archive without a song in
  // it, which only shows when the content is used.
  const std::pair<std::string, std::string> damages[] = {{kStage, "no archive"},
                                                         {kMusic, engine::ReadFile(folder / "other")}};
  for (const auto& [path, bytes] : damages) {
    server.Serve(path, {bytes});
    EXPECT_FALSE(game.Try("song 1088")["ok"].Bool());
    EXPECT_THAT(Toast(game), HasSubstr("could not be loaded"));
    game.Do("step 3");
    EXPECT_EQ(game.Do("status")["scene"].Int(), kMainScene);
    // With the good file back on the server, the next round or the final play can only succeed if
    // the damaged copy is replaced.
    server.Serve(path, {Built(path)});
  }
  ExpectPlays(game);
}

}  // namespace
