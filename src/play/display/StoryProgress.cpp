/*
 * Moves the saved story position on after a win and tells the caller whether another song follows.
 * Weeks are tracked by level in StoryMapDic and chapters by index in their own row, and both go
 * back to 0 when finished. Nothing is written to disk here; the callers in SongEnd.cpp save
 * afterwards.
 */
#include "play/display/StoryProgress.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "foundation/ports/ChapterRow.h"

namespace {

// Its first song ends it, however many it lists.
constexpr int kShortWeek = 4;

}  // namespace

bool AdvanceWeek(SaveData& state, std::ptrdiff_t songs, std::ptrdiff_t weeks) {
  StorySongInfo& week = state.StoryMapDic.at(state.currmap);
  week.isfall = false;
  // With 3 songs, levels 0 and 1 move on and level 2 clears the week.
  if (week.currmaplevel < songs - 1 && !(state.currmap == kShortWeek && week.currmaplevel == 0)) {
    ++week.currmaplevel;
    state.IsStorycontinue = true;
    return true;
  }
  week.currmaplevel = 0;
  week.IsAllClear = true;
  // Replaying an earlier week never lowers the furthest one reached.
  if (state.CurMaxMapid < weeks) state.CurMaxMapid = std::max(state.CurMaxMapid, state.currmap + 1);
  return false;
}

bool AdvanceChapter(SaveData& state, ChapterRow& chapter) {
  state.IsStorycontinue = ++chapter.SongIndex < std::ssize(chapter.All_ThisItem_ID);
  if (state.IsStorycontinue) {
    state.NextStoryID = engine::ParseInt(chapter.All_ThisItem_ID.at(chapter.SongIndex));
  } else {
    state.NextStoryID = -1;
    chapter.SongIndex = 0;
    chapter.IsClear = true;
  }
  return state.IsStorycontinue;
}
