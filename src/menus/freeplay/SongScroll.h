#pragma once

#include "engine/motion/Tween.h"
#include "foundation/ui/UIScroll.h"

// The free-play list as the main screen sees it.
class SongScroll : public UIScroll {
 public:
  // Finishes whatever is still moving on the rows.
  void initScroll(const std::vector<SongRef>& scrollList, int listCount) override {
    UIScroll::initScroll(scrollList, listCount);
    for (const Object* row : content->Children()) tween::Complete(*row);
  }
};

// A plain recycling list of results.
class ResultSongScroll : public UIScroll {};
