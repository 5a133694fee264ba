/*
 * Decides from the saved state which check-in rows can be claimed, and formats the countdown.
 */
#include "menus/rewards/CheckInRules.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/records/SaveData.h"

namespace {

// A song with no saved entry counts as unclaimed.
bool IsCheckInSongClaimed(const SaveData& state, int songid) {
  const auto song = state.songInfo.find(std::to_string(songid));
  return song != state.songInfo.end() && song->second.isUnFreelock;
}

}  // namespace

CheckInRowMarks MarksOfCheckInRow(const SaveData& state, int songid, int NeedOnlineDay) {
  const bool claimed = IsCheckInSongClaimed(state, songid);
  // The first song has no predecessor, so neither the day nor the chain is checked.
  if (songid == kFirstCheckInSong) return {.canClaim = !claimed, .claimed = claimed};
  if (state.CheckInOnlineday < NeedOnlineDay || claimed) return {.canClaim = false, .claimed = claimed};
  // The songs need consecutive ids: 1148 opens only after 1147 is claimed.
  return {.canClaim = IsCheckInSongClaimed(state, songid - 1), .claimed = false};
}

std::string CheckInCountdownText(double seconds) {
  // NaN and infinity are caught before the cast, which would be undefined for them. Fractions are
  // cut, so 59.9 reads 00:00:59.
  const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
  return fmt::format("NEXT  {:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
