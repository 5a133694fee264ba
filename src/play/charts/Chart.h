#pragma once

#include <optional>
#include <vector>

#include "play/charts/EventLayouts.h"
#include "play/charts/SectionRules.h"

// One section of a chart.
struct BPMData {
  bool isBpmNull = false;  // It has no rows.
};

// All that one chart file gives.
struct Chart {
  SongData record;                  // `SongName`, `Speed`, `SongBPM`, and the notes in `SongDic`.
  std::vector<BPMData> sections;    // Only the newer readers list them.
  std::optional<EventRows> events;  // Set when the reader itself decides the song's stage events.
};

struct ChartOptions {
  bool easy = false;
  bool hasEventsFile = false;
};

// The reader that a catalogue row calls for; null for the strum-line layout.
const SectionRules* RulesFor(const SongData& row);

// Reads the chart of a catalogue row, with the reader that the row calls for. A malformed chart throws,
// naming the file and the place.
Chart ReadChart(const engine::Json& file, const SongData& row, ChartOptions options = {});
