#pragma once

#include <cmath>

#include "content/music/Score.h"

namespace content {

// A sung note as it falls down a lane. Times are milliseconds.
struct ChartNote : Score::Singer {
  int time = 0;
  int hold = 0;
  int lane = 0;
  int bar = 0;
  std::string place;
};

using ChartNotes = std::vector<ChartNote>;

inline int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

// In order of time. A phrase's lanes depend on its own melody alone, so the player's answer has the lanes of
// the opponent's call.
ChartNotes NotesOf(const Score& score);

}  // namespace content
