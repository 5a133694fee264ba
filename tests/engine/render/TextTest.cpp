/*
 * Measures wrapped text against the width of a measured word, so that no size of the font's
 * letters is fixed here, and checks drawn text by its batches and vertices.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/text/TextBlock.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TextBlock Block(std::string_view text) {
  TextBlock block;
  block.SetText(text);
  block.fontSize = 20;
  block.lineSpacing = 1;
  block.wrap = true;
  return block;
}

TEST(TextBlock, BreaksAtSpacesLineEndsAndInsideLongWords) {
  test::TestWorld world;
  const float word = Block("mmm").Measure(1000).x;
  // Spaces at the end start no new line, an empty line counts, seven letters at three to a line
  // need 3 + 3 + 1, and tags take no width.
  const std::pair<const char*, int> cases[] = {{"mmm", 1},         {"mmm   ", 1},
                                               {"mmm mmm mmm", 3}, {"m\n\nm", 3},
                                               {"mmmmmmm", 3},     {"<color=#FF0000>mmm</color>", 1}};
  for (const auto& [text, lines] : cases) {
    const Vec2 size = Block(text).Measure(word);
    EXPECT_EQ(size.y, 20.f * lines) << text;
    EXPECT_LE(size.x, word * 1.001f) << text;
  }
  EXPECT_GT(Block("<b>mmm</b>").Measure(1000).x, word);
}

TEST(TextBlock, ShrinksIntoItsRectangleAndDrawsAnyBytesInOneBatch) {
  test::TestWorld world;
  TextBlock block = Block("∞ <color=#FF0000>is</color> a long, long way \xE2\x88 \xFF <color=");
  block.fit = true;
  DrawList list;
  list.Begin({2, 2});
  // A hundredth in x and y, so the rectangle's half sides of 50 and 15 become 0.5 and 0.15, just
  // inside the limits below.
  list.SetView(Mat4(Mat4(0.01f)[0], Mat4(0.01f)[1], Mat4(1)[2], Mat4(1)[3]));
  block.DrawText(list, Mat4(1), {{-50, -15}, {50, 15}}, kWhite);

  EXPECT_EQ(list.Batches().size(), 1u);
  // Four vertices to a quad and none for the space, so this begins the red "i".
  EXPECT_EQ(list.Vertices()[4].color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  for (const DrawList::Vertex& vertex : list.Vertices()) {
    EXPECT_LT(std::abs(vertex.position.x), 0.55f);
    EXPECT_LT(std::abs(vertex.position.y), 0.2f);
  }
}

}  // namespace
}  // namespace engine
