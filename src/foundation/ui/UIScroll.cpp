/*
 * Lets a fixed set of rows stand for a longer list. onScrollDrag compares the content's offset
 * with the place of topIndex, and Recycle refills a row and hangs it at the opposite end. topIndex
 * and the sibling order of the rows must change together, because the row at place n shows entry
 * topIndex + n.
 */
#include "foundation/ui/UIScroll.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kUp = 1;
constexpr float kDown = -1;

}  // namespace

void UIScroll::Describe(Schema<UIScroll>& schema) {
  schema.Field("songItem", &UIScroll::songItem);
  schema.Field("content", &UIScroll::content);
  schema.Field("spacing", &UIScroll::spacing);
  schema.Field("maxItemActive", &UIScroll::maxItemActive);
  schema.Field("totalCount", &UIScroll::totalCount);
  schema.Field("contentPosLimit_Top", &UIScroll::contentPosLimit_Top);
  schema.Handler("onScrollDrag", &UIScroll::onScrollDrag);
}

void UIScroll::onScrollDrag() {
  const float y = content->Get<RectTransform>().AnchoredPosition().y;
  const float pitch = contentPosLimit_Top.y + spacing.y;
  const int last = maxItemActive - 1;
  // The second test stops at the end of the list: with 8 rows and 20 entries, topIndex gets no
  // further than 12.
  if (y > pitch * (topIndex + 1) - spacing.y / 2 && topIndex + maxItemActive < totalCount) {
    ++topIndex;
    Recycle(0, last, topIndex + last, kDown);
  }
  if (topIndex >= 1 && y < pitch * topIndex + spacing.y / 2) {
    --topIndex;
    Recycle(last, 0, topIndex, kUp);
  }
}

void UIScroll::Recycle(int from, int to, int entry, float direction) {
  Object& row = content->Child(from);
  // Brings a running animation to its end and removes it, so that it cannot move the row after it
  // has been placed below.
  tween::Complete(row);
  tween::Kill(row);
  row.Get<UIScrollItem>().updateItem(entry);

  const float step = songItem->Owner().Get<RectTransform>().Size().y + spacing.y;
  const float neighbour = content->Child(to).Get<RectTransform>().AnchoredPosition().y;
  // With rows 100 high and a spacing of 20, a neighbour at -840 puts a row that goes to the bottom
  // at -960.
  row.Get<RectTransform>().SetAnchoredPosition({0, neighbour + direction * step});
  // Comes last, because a new sibling index changes which row Child(to) answers.
  row.SetSiblingIndex(to);
}
