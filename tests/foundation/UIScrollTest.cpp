/*
 * Scrolls a list that shows five entries with only three row objects. Each step moves the content,
 * calls onScrollDrag and checks that the rows in child order carry consecutive entries at their
 * matching heights.
 */
#include "foundation/ui/UIScroll.h"

#include <gmock/gmock.h>

#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

struct Row : UIScrollItem {
  void updateItem(int index) override { entry = index; }

  int entry = 0;
};

TEST(UIScrollTest, RowsFollowTheContentOnePerCallAndStopAtBothEnds) {
  test::TestWorld test;
  Object& content = Object::Create("Content");
  RectTransform& scrolled = content.Add<RectTransform>();
  for (int index = 0; index < 3; ++index) {
    Object& row = Object::Create("Row", &content);
    row.Add<RectTransform>().SetSize({300, 100});
    row.Get<RectTransform>().SetAnchoredPosition({0, -110 * index});
    row.Add<Row>().entry = index;
  }
  UIScroll& list = content.Add<UIScroll>();
  list.songItem = content.Child(0).Get<Row>();
  list.content = content;
  list.spacing = {0, 10};
  list.contentPosLimit_Top = {0, 100};
  list.maxItemActive = 3;
  list.totalCount = 5;
  Object& entering = content.Child(0);
  // No time passes in this test, so the row can end at scale 2 only if the list finishes this ten
  // second tween when it moves the row.
  tween::Scale(entering, 2, 10);

  // One call moves at most one row, so -50 takes two calls from top index 2 to 0. The index stops
  // at 5 - 3 = 2 however far the content goes.
  for (auto [y, top] :
       {std::pair{100, 0}, {120, 1}, {120, 1}, {900, 2}, {900, 2}, {-50, 1}, {-50, 0}, {-50, 0}}) {
    scrolled.SetAnchoredPosition({0, y});
    list.onScrollDrag();
    ASSERT_EQ(list.topIndex, top) << y;
    for (int place = 0; place < 3; ++place) {
      EXPECT_EQ(content.Child(place).Get<Row>().entry, top + place);
      EXPECT_EQ(content.Child(place).Get<RectTransform>().AnchoredPosition().y, -110 * (top + place));
    }
  }
  EXPECT_EQ(entering.LocalScale().x, 2);
}

}  // namespace
