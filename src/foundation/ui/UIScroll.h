#pragma once

#include "foundation/ui/UIScrollItem.h"

// The base of the long song lists: a few rows, of which the one that leaves the view at one end is filled
// anew and moved to the other.
class UIScroll : public Component {
 public:
  static void Describe(Schema<UIScroll>& schema);

  virtual void initScroll(const std::vector<SongRef>& /*scrollList*/, int /*listCount*/) {}
  // For whenever the content has moved. Moves at most one row towards each end.
  virtual void onScrollDrag();

  // The model of a row.
  Handle<UIScrollItem> songItem;
  // Its children are the rows, from the top down.
  Handle<Object> content;
  Vec2 spacing{0};
  int maxItemActive = 0;
  int totalCount = 0;
  // The entry that the first row shows.
  int topIndex = 0;
  // Its y is the row height by which the scrolled distance is measured.
  Vec2 contentPosLimit_Top{0};

 private:
  // Shows `entry` in the row at place `from`, and moves that just beyond the row at place `to`.
  void Recycle(int from, int to, int entry, float direction);
};
