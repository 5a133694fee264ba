#pragma once

#include <string>

struct SaveData;

// What a check-in row shows: its claim button, and the mark of a song already claimed.
struct CheckInRowMarks {
  bool canClaim = false;
  bool claimed = false;

  bool operator==(const CheckInRowMarks&) const = default;
};

// The first check-in song, which every player can claim from the first day.
inline constexpr int kFirstCheckInSong = 1146;

// A row may be claimed once its day has come and the song before it has been claimed.
CheckInRowMarks MarksOfCheckInRow(const SaveData& state, int songid, int NeedOnlineDay);

// "NEXT  07:05:09" for seven hours, five minutes and nine seconds; a time already past reads as zero.
std::string CheckInCountdownText(double seconds);
