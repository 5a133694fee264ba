/*
 * Checks how the game deals with a server that fails after giving a bundle's size, and with a
 * reply that is too long and does not state its length. The first part follows the growing pauses
 * between tries on the game's own clock, so minutes of waiting are stepped through by command. The
 * second looks at what is left in the data folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <regex>

#include "engine/io/Files.h"
#include "support/Drive.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using test::Drive;
using test::ServedReply;
using testing::HasSubstr;

const std::string kStage = "/ZUB/ZUB5/scene5_stilts";
const std::string kMusic = "/ZUB/ZUB5/scene5_oolong_music";

std::string Built(const std::string& path) { return engine::ReadFile(test::ProgramPath("server") + path); }

// Counts matches that do not overlap. The part must not be empty, or the search would stay at one
// place for ever.
long Count(const std::string& text, const std::string& part) {
  long count = 0;
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A game on the loading screen of a song whose music the server gives only the size of, and then fails to
// send. `elapsed` is the game time since the song was started.
struct FailingServer : testing::Test {
  FailingServer() {
    server.Serve(kStage, {Built(kStage)});
    server.Route(kMusic, [asked = std::make_shared<std::atomic<int>>(0)](const auto&) {
      // The first request is the one that asks for the size and is answered properly; each later
      // one gets a 500.
      return ++*asked == 1 ? ServedReply{Built(kMusic)} : ServedReply{.status = 500};
    });
    const engine::Json answer = game.Try("song 1088");
    EXPECT_FALSE(answer["ok"].Bool());
    std::smatch waited;
    // Kept in a variable because the match results point into this string.
    const std::string error = answer["error"].String();
    // The error text tells how long the command waited, for example "after 12.5 s". If the text
    // does not match, elapsed stays 0 and the test stops at its first check.
    if (std::regex_search(error, waited, std::regex("after ([0-9.]+) s"))) elapsed = std::stod(waited[1]);
  }

  long MusicRequests() const {
    return std::ranges::count(server.Requests(), kMusic, &test::ServedRequest::path);
  }

  // Takes a time since the song's start, not a duration, so calls must go forwards.
  void StepTo(double seconds) {
    ASSERT_LT(elapsed, seconds);
    game.Do(fmt::format("step {}", seconds - elapsed));
    elapsed = seconds;
  }

  test::LoopbackServer server;
  Drive game{{.flags = {"--server", server.Url(), "--fps", "30"}}};
  double elapsed = 0;
};

TEST_F(FailingServer, IsAskedLessAndLessOftenAndTheSongStartsOnceItRecovers) {
  ASSERT_GT(elapsed, 0) << game.Log();
  // After the size, the tries begin 0, 1, 3, 7, 15, 31 and 63 s after the first, and then every 60 s: 123,
  // 183, 243, 303 and 363 s.
  const struct {
    double at;
    long requests;
  } checks[] = {{150, 1 + 8}, {350, 1 + 11}};
  // By 150 s there were the size request and eight tries, the last at 123 s. By 350 s the tries at
  // 183, 243 and 303 s have joined them, which makes 1 + 11.
  for (const auto& check : checks) {
    StepTo(check.at);
    EXPECT_EQ(MusicRequests(), check.requests) << "after " << check.at << " s";
  }
  // Every try failed the same way.
  EXPECT_EQ(Count(game.Log(), "下载出错"), 1) << game.Log();

  server.Serve(kMusic, {Built(kMusic)});
  // The next try is due at 363 s, so the song has 12 s to load and start after it.
  StepTo(375);
  EXPECT_EQ(game.Do("status")["song"], "1088") << game.Log();
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
}

TEST(UnstatedLength, AReplyLongerThanTheLargestBundleLeavesNothingOnDisk) {
  const std::string music = Built(kMusic);
  const test::TempDir folder;
  const auto settings =
      folder.Write("settings.json", fmt::format(R"({{"largest-bundle": {}}})", music.size() / 2));
  test::LoopbackServer server;
  server.Serve(kStage, {Built(kStage)});
  // A chunked reply carries no length in advance, so the excess can be noticed only while the data
  // is coming in.
  server.Serve(kMusic, {.body = music, .chunked = true});
  Drive game({.flags = {"--server", server.Url(), "--fps", "30", "--settings", settings.string()}});

  EXPECT_FALSE(game.Try("song 1088")["ok"].Bool());
  EXPECT_THAT(game.Log(),
              HasSubstr("scene5_oolong_music: Download Error The file is longer than the largest"));
  const std::filesystem::path saved = game.DataDir() / "abBundle2/scene5_oolong_music";
  // Neither the finished name nor the temporary one may remain, while the stage, which was
  // downloaded properly, is kept.
  EXPECT_FALSE(exists(saved));
  EXPECT_FALSE(std::filesystem::exists(saved.string() + ".temp"));
  EXPECT_TRUE(exists(saved.parent_path() / "scene5_stilts"));
}

}  // namespace
