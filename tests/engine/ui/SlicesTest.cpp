/*
 * Cuts a sprite into slices for a given area and checks both where they lie and which part of the
 * texture they show.
 */
#include "engine/ui/Slices.h"

#include "Rectangles.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using test::IsRect;

// A sprite of 40 by 40 whose texture coordinates count its pixels from the top left.
std::vector<Slice> Cut(Rect stored, float border, Rect area, Rect shown) {
  Sprite sprite;
  sprite.size = Vec2(40);
  sprite.trimmed = stored;
  // Texture rows count from the top while areas count from the bottom, hence the 40 minus y.
  sprite.uv = {{stored.min.x, 40 - stored.min.y}, {stored.max.x, 40 - stored.max.y}};
  const Slices slices(sprite, {Vec2(border), Vec2(border)}, 2, area, shown);
  return {slices.begin(), slices.end()};
}

const Rect kWhole{{0, 0}, {40, 40}};
const Rect kBar{{0, 0}, {200, 80}};

TEST(Slices, TheTrimmedRimStaysEmpty) {
  const auto slices = Cut({{10, 0}, {30, 20}}, 0, kBar, kBar);
  ASSERT_EQ(slices.size(), 1u);
  // The stored part spans 10 to 30 of 40 pixels, which is 50 to 150 of 200.
  EXPECT_TRUE(IsRect(slices[0].area, {{50, 0}, {150, 40}}));
  EXPECT_TRUE(IsRect(slices[0].uv, {{10, 40}, {30, 20}}));
}

TEST(Slices, AHalfFilledBarIsCutRatherThanSqueezed) {
  const auto slices = Cut(kWhole, 10, kBar, {{0, 0}, {100, 80}});
  ASSERT_EQ(slices.size(), 6u);
  EXPECT_TRUE(IsRect(slices[0].area, {{0, 0}, {20, 20}}));
  // The middle column runs from 20 to 180; showing it up to 100 is half, so its texture stops at
  // 20 instead of 30.
  EXPECT_TRUE(IsRect(slices[5].area, {{20, 60}, {100, 80}}));
  EXPECT_TRUE(IsRect(slices[5].uv, {{10, 10}, {20, 0}}));
}

TEST(Slices, BordersThatMeetStillHaveAMiddleAndShrinkToFit) {
  const Rect pill{{0, 0}, {200, 20}};
  const auto slices = Cut(kWhole, 20, pill, pill);
  ASSERT_EQ(slices.size(), 6u);
  // Borders of 40 units shrink to 10 to fit the height of 20, and sideways as well.
  EXPECT_TRUE(IsRect(slices[1].area, {{10, 0}, {190, 10}}));
  EXPECT_TRUE(IsRect(slices[1].uv, {{20, 40}, {20, 20}}));
}

}  // namespace
}  // namespace engine
