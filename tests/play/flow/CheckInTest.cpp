/*
 * Checks that the check-in day moves on by one only when its own song is claimed and the next
 * day's is not.
 */
#include <gtest/gtest.h>

#include "foundation/records/SaveData.h"
#include "play/flow/PlayController.h"

namespace {

TEST(CheckIn, MovesOnOnlyFromAClaimedDayToAnUnclaimedOne) {
  // Day n goes with song 1145 + n, so day 3 depends on 1148 and 1149. Day 7 is the last.
  const struct {
    int day;
    std::vector<const char*> claimed;
    int next;
  } cases[] = {{0, {"1145"}, 0},         {3, {"1148"}, 4}, {3, {"1147"}, 3},
               {3, {"1148", "1149"}, 3}, {6, {"1151"}, 7}, {7, {"1152"}, 7}};
  for (const auto& [day, claimed, next] : cases) {
    SaveData& state = SaveData::Instance() = {.CheckInOnlineday = day};
    for (const char* song : claimed) state.songInfo[song].isUnFreelock = true;
    PlayController::AddCheckInOnlineDay();
    EXPECT_EQ(state.CheckInOnlineday, next) << "from day " << day;
  }
}

}  // namespace
