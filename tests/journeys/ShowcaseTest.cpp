/*
 * Draws a small scene from fixture resources plus a picture and a film made here, sends it a tap
 * and a key, and checks single pixels of a screenshot.
 */
#include <gtest/gtest.h>

#include "encode/Encode.h"
#include "engine/io/Files.h"
#include "support/Drive.h"
#include "support/Paths.h"

namespace {

using namespace engine;

Picture Flag(std::uint8_t blue) {
  Picture flag(100, 100);
  // Four bytes a pixel and 400 a row: byte 20200 is column 50 of row 50, the first pixel with both
  // red and green low.
  for (std::size_t at = 0; at < flag.rgba.size(); at += 4) {
    flag.rgba[at] = at / 4 % 100 < 50 ? 240 : 20;
    flag.rgba[at + 1] = at / 400 < 50 ? 200 : 20;
    flag.rgba[at + 2] = blue;
    flag.rgba[at + 3] = 255;
  }
  return flag;
}

TEST(Showcase, DrawsAndAnswersInput) {
  const test::TempDir resources;
  copy(test::FixturePath("showcase"), resources.Path(), std::filesystem::copy_options::recursive);
  resources.Write("Flag.png", EncodePng(Flag(60)));
  resources.Write("Film.webm",
                  encode::EncodeVideo({100, 100, 10, 20, [](int frame) { return Flag(frame * 12); }}));

  test::Drive game({.flags = {"--resources", resources.Path()}});
  for (const char* command : {"step 1.5", "tap Canvas/Switch", "until Canvas/Switch/On 1", "key Space down",
                              "step 0.05", "key Space up", "gone Canvas/Switch/On 1"}) {
    game.Do(command);
  }
  game.Do("shot " + (resources / "shot.png").string());
  const Picture shot = DecodePicture(ReadFile(resources / "shot.png"));
  // Each film frame adds 12 to blue, so 0.75 of 255, about 191, means frame 16, give or take two.
  EXPECT_NEAR(shot.At(450, 320).b, 0.75, 0.1) << "the video, after a second and a half";
  // The flag's own red is 240 or 20 and its blue 60, so they match only if it is drawn grey.
  EXPECT_EQ(shot.At(80, 100).r, shot.At(80, 100).b) << "the grey flag";
  EXPECT_EQ(shot.At(100, 1100), shot.At(5, 5)) << "the list is clipped";
  EXPECT_EQ(game.Do("status")["errors"], 0);
}

}  // namespace
