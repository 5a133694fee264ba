/*
 * Builds groups with layout components from JSON, runs one frame and compares the resulting
 * rectangles in world coordinates. The first test tries the row, column and grid arrangements on
 * the same children, the second nests layouts whose sizes depend on each other, and the last fits
 * a fixed ratio into a parent. The y axis points up, so a list that fills from the top goes
 * towards smaller values.
 */
#include "Rectangles.h"
#include "engine/ui/layout/LayoutRule.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using test::IsRect;
using test::WorldRect;

TEST(Layout, ArrangesTheActiveChildren) {
  // Padding runs left, bottom, right, top. In the first row the last child starts at 5 + 40 + 10 +
  // 40 + 10 = 105, and its top is 100 - 7 = 93. With "fill", the width left by two gaps is shared:
  // (200 - 20) / 3 = 60.
  const std::pair<std::string, Rect> lastChildBy[] = {
      {R"("RowLayout": {"spacing": 10, "padding": [5, 0, 0, 7]})", {{105, 83}, {145, 93}}},
      {R"("RowLayout": {"align": "center"})", {{120, 45}, {160, 55}}},
      {R"("RowLayout": {"spacing": 10, "childWidth": "fill"})", {{140, 90}, {200, 100}}},
      {R"("ColumnLayout": {"align": "bottom-right", "padding": [0, 3, 4, 0]})", {{156, 3}, {196, 13}}},
      {R"("GridLayout": {"cell": [95, 20], "spacing": 10})", {{0, 50}, {95, 70}}},
      {R"("GridLayout": {"cell": 20, "columns": 1, "align": "top"})", {{90, 40}, {110, 60}}},
  };
  test::TestWorld game;
  for (const auto& [layout, expected] : lastChildBy) {
    // The pivot at 0 puts the group's lower left corner at the origin. The hidden child and the
    // one that ignores layout must take no space, and the last child's unusual pivot must not
    // shift it.
    Object& group =
        game.Make(R"({"components": {"RectTransform": {"pivot": 0, "size": [200, 100]}, )" + layout +
                  R"(}, "children": [
      {"name": "A", "components": {"RectTransform": {"size": [40, 20]}}},
      {"name": "Hidden", "active": false, "components": {"RectTransform": {"size": 500}}},
      {"name": "Free", "components": {"RectTransform": {"size": 500, "ignoreLayout": true}}},
      {"name": "B", "components": {"RectTransform": {"size": [40, 20]}}},
      {"name": "Last", "components": {"RectTransform": {"size": [40, 10], "pivot": [1, 0]}}}]})");
    game.Frame();
    EXPECT_TRUE(IsRect(WorldRect(group.Child("Last")), expected)) << layout;
  }
}

TEST(Layout, NestedOnesSettleInOneFrame) {
  test::TestWorld game;
  Object& list = game.Make(R"({"components": {"RectTransform": {"pivot": [0, 1], "size": [100, 0]},
      "ColumnLayout": {"childWidth": "fill"}, "SizeFitter": {"height": true}}, "children": [
    {"name": "Grid", "components": {"GridLayout": {"cell": 50}, "SizeFitter": {"height": true}}},
    {"name": "Picture", "components": {"AspectFitter": {"mode": "by-width", "ratio": 4}}}]})");
  for (int count = 0; count < 3; ++count) game.Make(R"({"components": {"Image": {}}})", &list.Child("Grid"));
  game.Frame();
  // Three cells of 50 in a width of 100 make two rows, 100 high; the picture adds 100 / 4 = 25.
  EXPECT_TRUE(IsRect(WorldRect(list), {{0, -125}, {100, 0}}));
  EXPECT_TRUE(IsRect(WorldRect(list.Child("Grid").Child(2)), {{0, -100}, {50, -50}}));
  EXPECT_TRUE(IsRect(WorldRect(list.Child("Picture")), {{0, -125}, {100, -100}}));

  list.Child("Grid").Child(0).Destroy();
  game.Frame();
  // Two cells fit in one row, so the height shrinks to 50 + 25.
  EXPECT_TRUE(IsRect(WorldRect(list), {{0, -75}, {100, 0}}));
}

TEST(Layout, AnAspectFitterFitsOrCoversItsParent) {
  test::TestWorld game;
  Object& page = game.Make(R"({"components": {"RectTransform": {"size": 100}}, "children": [
    {"name": "Fit", "components": {"AspectFitter": {"ratio": 2}}},
    {"name": "Cover", "components": {"AspectFitter": {"ratio": 2, "mode": "cover"}}}]})");
  game.Frame();
  // A ratio of 2 inside 100 by 100 gives 100 by 50; covering it takes 200 by 100.
  EXPECT_TRUE(IsRect(WorldRect(page.Child("Fit")), {{-50, -25}, {50, 25}}));
  EXPECT_TRUE(IsRect(WorldRect(page.Child("Cover")), {{-100, -50}, {100, 50}}));
}

}  // namespace
}  // namespace engine
