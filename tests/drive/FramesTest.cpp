#include <gtest/gtest.h>

#include <sstream>

#include "drive/Commands.h"
#include "engine/media/sound/Sound.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

constexpr int kFps = 50;

// A driver, with a camera that sees one square, that reports on the frames it runs.
struct FramesTest : testing::TestWithParam<bool> {
  Json Say(const std::string& line) {
    std::istringstream in(line);
    std::ostringstream out;
    drive::Serve(driver, in, out);
    return Json::Parse(out.str(), line);
  }

  void ShowASquare() {
    Say("step 0.1");
    Object& camera = Object::Create("Camera");
    camera.SetLocalPosition({0, 0, -10});
    camera.Add<Camera>();
    Object::Create("Square").Add<SpriteRenderer>().solid = true;
    Say("frames");
  }

  test::TempDir data;
  drive::Driver driver{{.dataDir = data.Path(), .resources = test::FixturePath("harbour")},
                       {.fps = kFps, .draw = GetParam()}};
};

TEST_P(FramesTest, EachIsCountedOnceWithTheDrawCallsOfTheBusiest) {
  const bool drawn = GetParam();
  ShowASquare();
  Say("step 1");
  const Json frames = Say("frames");
  ASSERT_TRUE(frames["ok"].Bool()) << frames.Dump();
  EXPECT_EQ(frames["frames"], kFps);
  ASSERT_EQ(frames["lengths"].Items().size(), std::size_t{kFps});
  EXPECT_EQ(frames["drawCalls"].Int() > 0, drawn) << frames.Dump();
  EXPECT_LE(frames["median"].Number(), frames["p99"].Number());
  EXPECT_LE(frames["p99"].Number(), frames["worst"].Number());
  if (drawn) {
    // Drawn frames keep the game's pace in real time, however quick their work.
    for (const Json& length : frames["lengths"].Items()) EXPECT_GE(length.Number(), 1000.0 / kFps - 0.01);
  }

  const Json none = Say("frames");
  EXPECT_EQ(none["frames"], 0);
  EXPECT_TRUE(none["median"].IsNull()) << none.Dump();
  EXPECT_EQ(none["drawCalls"], 0);
}

// A device that has not been heard from for a few seconds counts as gone, and its sounds as silent.
TEST_P(FramesTest, DrawnFramesHaveTheirSoundMixedAsByADevice) {
  Say("step 4");
  EXPECT_EQ(Service<Sound>().IsAudible(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(DrawnOrNot, FramesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Drawn" : "NotDrawn"; });

}  // namespace
