/*
 * Drives the download routines of FileTool frame by frame against a test server. In the form that
 * Start uses, the response arrives first, then one piece per frame is written to a file ending in
 * .temp, and a further frame puts this file in place of the older one and reports success. Answer
 * brings a test to the first written piece or to the end of the transfer, and progress and
 * completed hold what the callbacks received. The fixture puts an older file at savePath, so that
 * a test can tell whether a failed transfer touched it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "BrelvanTools/tools/FileTool.h"
#include "engine/io/Files.h"
#include "engine/media/Picture.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"
#include "support/OnlineWorld.h"

namespace {

using namespace engine;
using BrelvanTools::FileTool;
namespace fs = std::filesystem;

struct FileToolDownload : testing::Test, test::OnlineWorld {
  FileToolDownload() { engine::ReplaceFile(savePath, "older"); }

  // Takes savePath as it is at the call, so a test that changes the path has to do so first.
  void Start(const std::string& path) {
    caller->StartRoutine(FileTool::DownLoadFile(
        server.Url(path), savePath.string(), [this](bool ok) { completed.push_back(ok); },
        [this](float share) { progress.push_back(share); }));
  }
  // Runs frames until the transfer has been answered and the first piece is written, or it has failed.
  void Answer() {
    // The transfer takes real time, so each try sleeps for 1 ms, up to 5000 times. A list that is
    // not empty ends the loop at once, so a test that waits again has to clear it first.
    for (int frame = 0; frame < 5000 && progress.empty() && completed.empty(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame(0);
    }
  }
  std::string Saved() const { return engine::ReadFile(savePath); }
  fs::path Temporary() const { return savePath.string() + ".temp"; }

  Handle<Component> caller = &Object::Create("Caller").Add<Component>();
  fs::path savePath = resources / "promo/list.json";
  std::vector<bool> completed;
  std::vector<float> progress;
};

TEST_F(FileToolDownload, APieceIsWrittenEachFrameUnderATemporaryName) {
  const std::string body(50'000, 'z');
  server.Serve("/big", {.body = body});
  Start("/big");
  Answer();
  // A piece has 20,480 bytes: 20,480 / 50,000 = 0.4096, then 40,960 / 50,000 = 0.8192, and the
  // remaining 9,040 bytes bring the share to 1.
  const std::pair<float, std::uintmax_t> pieces[] = {{0.4096f, 20'480}, {0.8192f, 40'960}, {1.0f, 50'000}};
  for (const auto& [share, written] : pieces) {
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), share);
    EXPECT_EQ(fs::file_size(Temporary()), written);
    // Until the file is whole, the older one stays in place.
    EXPECT_EQ(Saved(), "older");
    EXPECT_TRUE(completed.empty());
    // Writes the next piece; after the third round of checks it is this frame that swaps the files
    // and reports success.
    Frame(0);
  }
  EXPECT_EQ(progress.size(), 3u);
  EXPECT_THAT(completed, testing::ElementsAre(true));
  EXPECT_EQ(Saved(), body);
  EXPECT_FALSE(fs::exists(Temporary()));
}

TEST_F(FileToolDownload, AFailureLeavesTheOlderFileAsItWas) {
  const test::LogCapture log;
  server.Serve("/cut", {.body = std::string(50'000, 'z'), .cutAfter = 1000});
  for (const char* path : {"/missing", "/cut"}) {
    // Otherwise the answer to the first path would end the wait for the second.
    completed.clear();
    Start(path);
    Answer();
    EXPECT_THAT(completed, testing::ElementsAre(false)) << path;
    EXPECT_EQ(Saved(), "older");
  }
  // Even the 1000 bytes that came before the cut count as no progress, since writing starts only
  // with a whole response.
  EXPECT_TRUE(progress.empty());
  EXPECT_THAT(log.Text(), testing::HasSubstr("down fail:" + server.Url("/missing") + "   "));
}

TEST_F(FileToolDownload, AFileThatCannotBeWrittenFails) {
  server.Serve("/list", {.body = "new"});
  savePath = resources / "promo/list.json/inside";  // Its folder is a file.
  Start("/list");
  Answer();
  EXPECT_THAT(completed, testing::ElementsAre(false));
}

TEST_F(FileToolDownload, WhatAnEarlierAttemptLeftIsWrittenOver) {
  // The leftover is longer than the new body, so 29,995 old bytes would remain if the file were
  // not emptied first.
  engine::ReplaceFile(Temporary(), std::string(30'000, 'x'));
  server.Serve("/list", {.body = "fresh"});
  Start("/list");
  Answer();
  Frame(0);
  EXPECT_THAT(completed, testing::ElementsAre(true));
  EXPECT_EQ(Saved(), "fresh");
}

TEST_F(FileToolDownload, AnEmptyBodyMakesAnEmptyFileWithoutProgress) {
  server.Serve("/empty", {});
  Start("/empty");
  Answer();
  EXPECT_THAT(completed, testing::ElementsAre(true));
  // With no piece to write, it is completed that ended the wait.
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(Saved(), "");
}

TEST_F(FileToolDownload, AnOwnerThatGoesMidwayLeavesTheOlderFile) {
  server.Serve("/big", {.body = std::string(50'000, 'z')});
  Start("/big");
  Answer();
  // The routine ends with its owner after the first 20,480 bytes: the swap does not come, and
  // neither success nor failure is reported.
  caller->Owner().Destroy();
  Frame(0);
  Frame(0);
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(Saved(), "older");
}

TEST_F(FileToolDownload, TheOtherFormReportsEveryFrameAndEndsWithTheWholeFile) {
  const test::LogCapture log;
  server.Serve("/big", {.body = std::string(50'000, 'z')});
  std::vector<std::pair<bool, float>> heard;
  // One callback with two values in place of two callbacks selects the other overload, which gives
  // result and share together.
  caller->StartRoutine(FileTool::DownLoadFile(server.Url("/big"), savePath.string(),
                                              [&](bool ok, float share) { heard.emplace_back(ok, share); }));
  Settle();
  Frame(0);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), std::pair(true, 1.0f));
  EXPECT_EQ(Saved().size(), 50'000u);
  EXPECT_THAT(log.Text(), testing::HasSubstr("开始下载"));

  heard.clear();
  caller->StartRoutine(FileTool::DownLoadFile(server.Url("/none"), savePath.string(),
                                              [&](bool ok, float share) { heard.emplace_back(ok, share); }));
  Settle();
  Frame(0);
  EXPECT_EQ(heard.back(), std::pair(false, 0.0f));
  // This is still the size from the first download, so the failed one left the file alone.
  EXPECT_EQ(Saved().size(), 50'000u);
}

TEST_F(FileToolDownload, APictureBecomesACentredSpriteFromTheWebOrTheDisk) {
  const test::LogCapture log;
  // Width and height differ, so that swapping them would show.
  Picture picture(3, 2);
  const std::string png = EncodePng(picture);
  server.Serve("/icon.png", {.body = png});
  const auto local = resources.Write("icon.png", png);
  std::vector<Ref<Sprite>> sprites;
  const auto keep = [&](Ref<Sprite> sprite) { sprites.push_back(sprite); };
  // Each address gets its frames before the next one starts, which fixes the order of the log
  // lines checked below. The first two yield a picture; the other three do not call keep at all.
  for (const std::string& url : {server.Url("/icon.png"), local.string(), server.Url("/none.png"),
                                 (resources / "none.png").string(), std::string()}) {
    caller->StartRoutine(FileTool::IEGetSprite2dFromUrl(url, keep));
    Settle();
    Frame(0);
  }
  ASSERT_EQ(sprites.size(), 2u);
  for (const auto& sprite : sprites) {
    EXPECT_EQ(sprite->size, Vec2(3, 2));
    EXPECT_EQ(sprite->pivot, Vec2(0.5f));
  }
  EXPECT_THAT(log.Text(),
              testing::ContainsRegex("==error message.*\n.*URL is not Exists\\.\n.*URL is nothing\\."));
}

}  // namespace
