/*
 * Checks how anchors, pivots, offsets and margins turn into world rectangles, and how these follow
 * when a parent is resized or replaced. Most rectangles hang under one page of 400 by 200, and the
 * expected numbers can be worked out from its edges. Writes go both ways: fields move the object,
 * and moving the object directly changes its anchored position.
 */
#include "Rectangles.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using test::IsRect;
using test::WorldRect;

class RectTransformTest : public testing::Test, public test::TestWorld {
 protected:
  Object& MakeRect(const std::string& fields, Object* parent) {
    return Make(R"({"components": {"RectTransform": {)" + fields + "}}}", parent);
  }

  // With its pivot at 0 the page starts at the origin, so world coordinates under it are page
  // coordinates.
  Object& page = MakeRect(R"("pivot": 0, "size": [400, 200])", nullptr);
};

TEST_F(RectTransformTest, TemplateFieldsPlaceIt) {
  // Size is added to the span of the anchors: 0.25 to 0.5 of 400 is 100 to 200, and -20 leaves 110
  // to 190. Where the anchors stretch only across, only the left and right margins count.
  const std::pair<const char*, Rect> cases[] = {
      {R"("size": [40, 20])", {{180, 90}, {220, 110}}},
      {R"("anchor": "top-right", "pivot": 1, "at": [-10, -5], "size": 20)", {{370, 175}, {390, 195}}},
      {R"("anchor": "fill", "margin": [1, 2, 3, 4])", {{1, 2}, {397, 196}}},
      {R"("anchor": "fill-x-top", "at": [0, -30], "size": 20, "margin": [5, 9, 15, 9])",
       {{5, 160}, {385, 180}}},
      {R"("anchor": [0.25, 0, 0.5, 1], "size": [-20, 0])", {{110, 0}, {190, 200}}},
  };
  for (const auto& [fields, expected] : cases) {
    EXPECT_TRUE(IsRect(WorldRect(MakeRect(fields, &page)), expected)) << fields;
  }
  EXPECT_ANY_THROW(MakeRect(R"("anchor": "middle")", &page));
}

TEST_F(RectTransformTest, AGraphicGetsAFillingOneEvenWhileAsleepButKeepsOneThatIsListedAfterIt) {
  Object& hidden = Make(R"({"active": false, "components": {"Image": {}}, "children": [
      {"name": "Dot", "components": {"Image": {}, "RectTransform": {"anchor": "right", "size": 10}}}]})",
                        &page);
  // Resized after the child was made, to show that a sleeping rectangle still follows its parent.
  page.Get<RectTransform>().SetSize({100, 50});
  EXPECT_TRUE(IsRect(WorldRect(hidden), {{0, 0}, {100, 50}}));
  EXPECT_TRUE(IsRect(WorldRect(hidden.Child("Dot")), {{95, 20}, {105, 30}}));
  EXPECT_EQ(hidden.Child("Dot").FindAll<RectTransform>().size(), 1u);
}

TEST_F(RectTransformTest, AnOffsetMovesOnlyItsOwnCorner) {
  Object& box = MakeRect(R"("anchor": "bottom", "size": [40, 20])", &page);
  // The lower left corner moves to (200 - 20, -350), measured from the anchor, while the upper
  // right one stays at (220, 10).
  box.Get<RectTransform>().SetOffsetMin({-20, -350});
  EXPECT_TRUE(IsRect(WorldRect(box), {{180, -350}, {220, 10}}));
}

TEST_F(RectTransformTest, FollowsNewParentsAndDirectMoves) {
  Object& other = MakeRect(R"("at": [1000, 0], "size": 100)", nullptr);
  Object& box = MakeRect(R"("anchor": "right", "at": [-10, 0])", &page);
  box.SetParent(&other);
  // By default the anchored position is kept: the new parent's right edge is at 1050, less 10.
  EXPECT_EQ(box.Position(), Vec3(1040, 0, 0));
  box.SetPosition({1020, 5, 0});
  EXPECT_EQ(box.Get<RectTransform>().AnchoredPosition(), Vec2(-30, 5));
  other.Get<RectTransform>().SetSize({200, 100});
  EXPECT_EQ(box.Position(), Vec3(1070, 5, 0));
  box.SetParent(&page, Object::Keep::World);
  EXPECT_EQ(box.Position(), Vec3(1070, 5, 0));
  // Keeping the world position changes the anchored one instead: 1070 - 400 and 5 - 100.
  EXPECT_EQ(box.Get<RectTransform>().AnchoredPosition(), Vec2(670, -95));
}

}  // namespace
}  // namespace engine
