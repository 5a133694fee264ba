#pragma once

#include "content/music/Score.h"
#include "content/songs/Song.h"

namespace content {

struct ChartFiles {
  engine::Json chart;
  engine::Json events;  // Null when the song has no such file.
};

// Writes them, and checks them through the game's readers.
ChartFiles MakeChart(const Song& song, const Score& score);

// Each song's chart, events, dialogue and info text.
void PlanCharts(Plan& plan);

}  // namespace content
