/*
 * Checks the rules behind the check-in rows and the reward box as plain functions, without a panel
 * or a running game. Each row case builds a fresh SaveData from a day and a list of claimed songs,
 * and compares the marks that come out. The countdown and coin texts are compared letter for
 * letter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/records/SaveData.h"
#include "menus/rewards/CheckInRules.h"
#include "menus/rewards/RewardRules.h"

namespace {

struct Case {
  const char* what;
  int day;
  std::vector<int> claimed;
  int songid;
  CheckInRowMarks marks;
};

constexpr CheckInRowMarks kOffered{.canClaim = true, .claimed = false};
constexpr CheckInRowMarks kWaiting{.canClaim = false, .claimed = false};
constexpr CheckInRowMarks kDone{.canClaim = false, .claimed = true};

TEST(CheckInRow, OffersASongOnceItsDayHasComeAndTheSongBeforeItIsClaimed) {
  // Day 0 already offers the first song, and a claim wins over the day. Only the song directly
  // before counts: with 1151 alone claimed, 1152 is still offered on day 7.
  const Case cases[] = {
      {"the first song, before free play was ever entered", 0, {}, 1146, kOffered},
      {"the first song on its day", 1, {}, 1146, kOffered},
      {"the first song once claimed", 1, {1146}, 1146, kDone},
      {"the second song on the first day", 1, {1146}, 1147, kWaiting},
      {"the second song on its day", 2, {1146}, 1147, kOffered},
      {"a day that has come, with the song before unclaimed", 3, {1146}, 1148, kWaiting},
      {"a song claimed, whatever the day says", 1, {1146, 1147}, 1147, kDone},
      {"the last song on the last day", 7, {1146, 1147, 1148, 1149, 1150, 1151}, 1152, kOffered},
      {"the last song once claimed", 7, {1146, 1147, 1148, 1149, 1150, 1151, 1152}, 1152, kDone},
      {"a song without a record", 7, {1151}, 1152, kOffered},
  };
  for (const Case& row : cases) {
    SaveData state{.CheckInOnlineday = row.day};
    for (const int song : row.claimed) state.songInfo[std::to_string(song)].isUnFreelock = true;
    // A record that only says the song was played is not a claim.
    state.songInfo["1149"].isPlay = true;
    // Songs 1146 to 1152 fall due on days 1 to 7, so song 1148 needs day 3.
    const int need = row.songid - 1145;
    EXPECT_EQ(MarksOfCheckInRow(state, row.songid, need), row.marks) << row.what;
  }
}

TEST(CheckInRow, CountsDownInHoursMinutesAndSecondsOfTwoDigits) {
  // Fractions are cut off, not rounded, so 59.9 seconds stay 59. A negative or undefined time
  // reads as zero.
  const std::pair<double, const char*> cases[] = {
      {7 * 3600 + 5 * 60 + 9, "NEXT  07:05:09"},
      {23 * 3600 + 59 * 60 + 59.9, "NEXT  23:59:59"},
      {0, "NEXT  00:00:00"},
      {-3, "NEXT  00:00:00"},
      {std::nan(""), "NEXT  00:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CheckInCountdownText(seconds), text) << seconds;
}

TEST(RewardBox, PaysTheGiftAndTheLargerVideoOnlyOnTheDaysFirstOpening) {
  // The flag marks the day's first opening. Later openings give no gift but still offer a video,
  // for 140 instead of 210.
  EXPECT_EQ(OfferOfRewardBox(true).gift, 70);
  EXPECT_EQ(OfferOfRewardBox(true).video, 210);
  EXPECT_EQ(OfferOfRewardBox(false).gift, 0);
  EXPECT_EQ(OfferOfRewardBox(false).video, 140);
  EXPECT_EQ(CoinAmountText(210), "+210");
  EXPECT_EQ(CoinsGotText(140), "Get 140 coins!");
}

}  // namespace
