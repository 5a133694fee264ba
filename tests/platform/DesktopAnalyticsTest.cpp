/*
 * Checks the log that the analytics service and the statistics library share: both append JSON
 * objects, one to a line, to the same file object. The first test reads back what each call wrote,
 * and the second lets several threads write past the size limit.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

std::vector<engine::Json> Lines(const std::filesystem::path& path) {
  std::vector<engine::Json> lines;
  for (const std::string& line : engine::Split(engine::ReadFile(path), '\n')) {
    // The text after the last line end is empty and is no record.
    if (!line.empty()) lines.push_back(engine::Json::Parse(line, path.string()));
  }
  return lines;
}

TEST(DesktopAnalytics, EachCallIsOneLineOfItsOwn) {
  const test::TempDir dir;
  // The folder sub does not exist yet; the file has to create it.
  const auto file = std::make_shared<AnalyticsFile>(dir / "sub/analytics.jsonl");
  DesktopAnalytics service(file);
  DesktopStatistics library(file);
  std::string status;
  service.CheckDependencies([&](const std::string& answer) { status = answer; });
  EXPECT_EQ(status, "available");

  library.InitAppStatistics("ZUB5", false);
  library.SendEvent("song_Bop", std::pair("Quit", "default"));
  library.SendEvent("_ShowMoreGamePanel", std::nullopt);
  service.LogEvent("Ad_Impression_Revenue", {{"currency", "USD"}, {"value", 0.004}});
  service.SetCollectionEnabled(false);
  service.LogEvent("FB_dropped", {});

  const auto lines = Lines(dir / "sub/analytics.jsonl");
  // Five calls were made, and the one after collection was switched off left no line.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["name"].String(), "initAppStatistics");
  // Compared from the kind on, because the time in front of it differs from run to run.
  EXPECT_EQ(lines[1].Dump().substr(lines[1].Dump().find("\"kind\"")),
            R"("kind":"statistics","name":"song_Bop","pair":["Quit","default"]})");
  EXPECT_TRUE(lines[2]["pair"].IsNull());
  EXPECT_EQ(lines[3]["kind"].String(), "analytics");
  EXPECT_EQ(lines[3]["parameters"]["currency"].String(), "USD");
  EXPECT_DOUBLE_EQ(lines[3]["parameters"]["value"].Number(), 0.004);
  EXPECT_THAT(lines[3]["time"].String(), testing::MatchesRegex("20[0-9-]+T[0-9:.]+Z"));
}

TEST(DesktopAnalytics, AFullFileIsRotatedAndNoLineIsTornAcrossThreads) {
  const test::TempDir dir;
  const auto path = dir / "analytics.jsonl";
  const auto file = std::make_shared<AnalyticsFile>(path, 10'000);
  DesktopStatistics library(file);
  {
    // The threads are joined when this block ends, so the files below are read after the last
    // write.
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&library, t] {
        for (int i = 0; i < 100; ++i) library.SendEvent("event_" + std::to_string(t), std::pair("n", "1"));
      });
    }
  }
  EXPECT_LE(std::filesystem::file_size(path), 10'000u);
  EXPECT_LE(std::filesystem::file_size(path.string() + ".1"), 10'000u);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".2"));
  // Every line still reads whole: lines were never interleaved or cut by a rotation.
  const auto kept = Lines(path.string() + ".1").size() + Lines(path).size();
  EXPECT_GT(kept, 0u);
  // 400 lines were sent. A single rotation would keep them all in the two files, so fewer means
  // that an older file was replaced.
  EXPECT_LT(kept, 400u);
}

}  // namespace
