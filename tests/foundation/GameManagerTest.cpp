/*
 * Checks which difficulty names change the note speed; the rows share one static, so "hard"
 * without its dash expects the 7 that "-easy" left.
 */
#include "foundation/records/GameManager.h"

#include <gtest/gtest.h>

#include "foundation/records/GameConfig.h"

namespace {

TEST(GameManager, OnlyTheThreeKnownDifficultiesSetTheNoteSpeed) {
  const std::pair<const char*, float> speedAfter[] = {
      {"-easy", 7}, {"hard", 7}, {"", 9}, {"-hard", 10}, {"-normal", 10}};
  for (const auto& [difficulty, speed] : speedAfter) {
    GameManager::DiffGame(SongData{.Difficulty = difficulty});
    EXPECT_EQ(GameConfig::ConfigSpeed, speed) << difficulty;
  }
}

}  // namespace
