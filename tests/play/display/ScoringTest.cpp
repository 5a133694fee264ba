/*
 * Checks the scoring rules and the progress through weeks and chapters by calling them directly on
 * small states, with no game world running.
 */
#include "play/display/Scoring.h"

#include <gtest/gtest.h>

#include "foundation/ports/ChapterRow.h"
#include "play/display/StoryProgress.h"

namespace {

TEST(Scoring, HealthDependsOnVerdictAndDifficulty) {
  // Health stays between 0 and 20: a Perfect at 19.5 stops at 20 and a Miss at 1.5 stops at 0. The
  // spellings hard and -hard differ: a GhostTap from 10 costs 1.5 with the first and 3.5 with the
  // second.
  const struct {
    Verdict verdict;
    const char* difficulty;
    float before;
    float after;
  } cases[] = {{Verdict::Perfect, "hard", 15, 16},   {Verdict::Perfect, "-hard", 19.5f, 20},
               {Verdict::Perfect, "-easy", 15, 15},  {Verdict::Cool, "hard", 15, 15},
               {Verdict::Cool, "easy", 999, 20},     {Verdict::Miss, "hard", 10, 8},
               {Verdict::Miss, "hard", 1.5f, 0},     {Verdict::GhostTap, "-easy", 10, 7.5f},
               {Verdict::GhostTap, "", 10, 7},       {Verdict::GhostTap, "-hard", 10, 6.5f},
               {Verdict::GhostTap, "hard", 10, 8.5f}};
  for (const auto& test : cases) {
    EXPECT_EQ(HealthAfter(test.verdict, test.before, test.difficulty), test.after) << &test - cases;
  }
  EXPECT_EQ(HealthAfterOpponentNote(0.1f), 0);
}

TEST(Scoring, ACoolCountsHalf) {
  Tally tally;
  tally.Count(Verdict::GhostTap);
  EXPECT_EQ(tally.Accuracy(0), 0);
  for (const Verdict verdict : {Verdict::Perfect, Verdict::Cool, Verdict::Miss}) tally.Count(verdict);
  // A Perfect gives 1, a Cool 0.5 and a Miss 0, so 1.5 / 3 = 0.5.
  EXPECT_EQ(tally.Accuracy(3), 0.5f);
  EXPECT_EQ(tally.Score_Sum, 300);
  EXPECT_EQ(tally.Perfects(), 1);
  EXPECT_EQ(tally.ComBreakNum, 2);
}

TEST(StoryProgress, AWeekGoesOnUntilItsLastSongAndNeverLowersTheFurthestWeek) {
  // With 3 songs, level 2 is the last; week 4 instead ends at level 0 and goes on from level 1.
  // Ending week 8 raises the furthest week from 7 to 9.
  const struct {
    int week;
    int level;
    bool goesOn;
    int furthest;
  } cases[] = {{1, 1, true, 7}, {1, 2, false, 7}, {4, 0, false, 7}, {4, 1, true, 7}, {8, 2, false, 9}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    SaveData state;
    state.currmap = test.week;
    // Refers to the entry in the map, so the checks below see what AdvanceWeek() changed.
    const StorySongInfo& week = state.StoryMapDic[test.week] = {.currmaplevel = test.level, .isfall = true};
    EXPECT_EQ(AdvanceWeek(state, 3, 12), test.goesOn);
    EXPECT_EQ(week.currmaplevel, test.goesOn ? test.level + 1 : 0);
    EXPECT_EQ(week.IsAllClear, !test.goesOn);
    EXPECT_FALSE(week.isfall);
    EXPECT_EQ(state.CurMaxMapid, test.furthest);
  }
}

TEST(StoryProgress, AChapterIsClearedByItsLastSong) {
  struct Chapter final : ChapterRow {
    void SaveProgress() override {}
  } chapter;
  // The next id follows the order of this list, not of the numbers. After the last song it becomes
  // -1 and the index returns to 0.
  chapter.All_ThisItem_ID = {"1200", "1150"};
  SaveData state;
  EXPECT_TRUE(AdvanceChapter(state, chapter));
  EXPECT_EQ(state.NextStoryID, 1150);
  EXPECT_FALSE(AdvanceChapter(state, chapter));
  EXPECT_TRUE(chapter.IsClear);
  EXPECT_EQ(chapter.SongIndex, 0);
  EXPECT_EQ(state.NextStoryID, -1);
}

}  // namespace
