/*
 * Tests the two programs from outside: the driver through its commands, answers and exit code, and
 * the game itself through its log and exit code. Most tests run on the small harbour resources
 * instead of the real game's. Tests that need a second run on the same state pass the first
 * driver's data folder to the next.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/io/Files.h"
#include "engine/media/Picture.h"
#include "support/Drive.h"
#include "support/Paths.h"

namespace {

using engine::Json;
using test::Drive;
using testing::HasSubstr;

Drive::Options Harbour(std::filesystem::path dataDir = {}) {
  return {dataDir, {"--resources", test::FixturePath("harbour")}};
}

// env -i empties the environment, so the program sees only the variables listed here. Passing
// "DISPLAY=" as display takes the place of the offscreen video driver and leaves the game with no
// screen to open.
test::Process StartGame(std::string dataDir, std::string resources,
                        std::string display = "SDL_VIDEODRIVER=offscreen") {
  return test::Process({"/usr/bin/env", "-i", display, "SDL_AUDIODRIVER=dummy", test::ProgramPath("zub5"),
                        "--data-dir", dataDir, "--resources", resources});
}

TEST(Drive, StartsWhenAskedAndShowsOnlyActiveObjects) {
  Drive game(Harbour());
  EXPECT_EQ(game.Do("status")["scene"].Int(), -1);
  game.Do("until 'Boat/Top Sail'");
  game.Do("gone Boat/Oar 0");
  EXPECT_EQ(game.Do("status")["scene"].Int(), 0);
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0);
  EXPECT_EQ(game.Do("tree")["tree"]["children"].Items().size(), 2u);
  EXPECT_EQ(game.Do("tree 'Boat(Clone)/Top Sail'")["tree"]["position"], Json(Json::Array{1, 5, 0}));
}

TEST(Drive, ExplainsABadCommandAndGoesOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"step", "usage: step SECONDS"},
      {"step 1 2", "usage: step SECONDS"},
      {"step soon", "SECONDS must be a number"},
      {"step -1", "a number from 0 to 86400"},
      {"step 1e308", "a number from 0 to 86400"},
      {"until Wreck", "not active after 30 s"},
      {"gone Boat 1", "still active"},
      {"tree Oar", "no active object"},
      {"tree 'Boat", "inside quotes"},
      {"key Nope down", "no key"},
      {"pref a [1]", "a number or a string"},
  };
  // One driver takes all the cases in turn, so each bad command must leave it able to answer the
  // next.
  Drive game(Harbour());
  for (const auto& [command, error] : cases)
    EXPECT_THAT(game.Try(command)["error"].String(), HasSubstr(error));
}

TEST(Drive, AShotHasTheSizeOfTheScreen) {
  Drive game(Harbour());
  game.Do("step 0.1");
  const std::filesystem::path file = game.DataDir() / "shot.png";
  game.Do("shot " + file.string());
  const engine::Picture shot = engine::DecodePicture(engine::ReadFile(file, 1 << 24));
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(720, 1280));
}

TEST(Drive, PreferencesSurviveAKill) {
  Drive first(Harbour());
  // The single quotes keep c's value together as one argument, and the double quotes inside make
  // it a JSON string. Setting d to null removes it again, so it must read back as null after the
  // kill.
  for (const char* command : {"pref a 3", "pref b 0.1", R"(pref c '"x y"')", "pref d 1", "pref d null"}) {
    first.Do(command);
  }
  first.Kill();

  Drive second(Harbour(first.DataDir()));
  EXPECT_EQ(second.Do("pref a")["value"].Int(), 3);
  EXPECT_EQ(second.Do("pref b")["value"].Number(), 0.1);
  EXPECT_EQ(second.Do("pref c")["value"].String(), "x y");
  EXPECT_TRUE(second.Do("pref d")["value"].IsNull());
}

TEST(Drive, ASecondCopyOnTheSameFolderIsRefused) {
  Drive first(Harbour());
  // Waiting for an answer makes sure that the first copy is running before the second one starts.
  first.Do("status");
  Drive second(Harbour(first.DataDir()));
  EXPECT_EQ(second.Finish(), 1);
  EXPECT_THAT(second.Log(), HasSubstr(first.DataDir().string()));
}

TEST(Programs, ABrokenFirstSceneIsNamedAndEndsTheRun) {
  test::TempDir dir;
  dir.Write("Scenes/Entry.json", R"({"children": [{"name": "A", "components": {"Nonsense": {}}}]})");
  Drive game({.flags = {"--resources", dir.Path()}});
  EXPECT_THAT(game.Try("step 1")["error"].String(), HasSubstr("Entry.json:1:"));
  EXPECT_EQ(game.Finish(), 1);

  test::Process zub5 = StartGame(dir / "data", dir.Path());
  EXPECT_EQ(zub5.Finish(), 1);
  // MatchesRegex has to match the whole log, so a second line of output would fail this as well as
  // a wrong message.
  EXPECT_THAT(zub5.Log(), testing::MatchesRegex("zub5: [^\n]*Entry.json:1:[^\n]*\n"));
}

TEST(Programs, WithoutADisplayTheGameSaysSoInOneLine) {
  test::TempDir dir;
  test::Process zub5 = StartGame(dir / "data", test::FixturePath("harbour"), "DISPLAY=");
  EXPECT_EQ(zub5.Finish(), 1);
  EXPECT_THAT(zub5.Log(), testing::MatchesRegex("zub5: there is no display[^\n]*\n"));
}

TEST(Programs, TheGameEndsCleanlyWhenTerminated) {
  test::TempDir dir;
  test::Process zub5 = StartGame(dir / "data", test::FixturePath("harbour"));
  // The data folder shows that the game has got going; a signal sent before that could end the
  // process before it is ready to exit with 0. Any log output also ends the wait, so a failed
  // start that prints its error does not loop forever.
  while (!exists(dir / "data") && zub5.Log().empty())
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  zub5.Signal(SIGTERM);
  EXPECT_EQ(zub5.Finish(), 0) << zub5.Log();
}

}  // namespace
