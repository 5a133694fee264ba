#pragma once

#include <vector>

#include "engine/io/Json.h"
#include "foundation/records/SongData.h"

// A song's stage events, in file order. They come in five layouts.
using EventRows = std::vector<SongData>;

// The events file of the older songs: [{"startTime", "endTime", "eventType", ...}].
bool HasLegacyEvents(const SongData& row);
// What reading adds to the times in that file, in milliseconds.
float LegacyShift(const SongData& row);
EventRows ReadLegacyEvents(const engine::Json& file, const SongData& row);

// A chart's own list, if it has one: {"song": {"events": [[time, [[name, value1, value2]]]]}}.
bool HasChartEvents(const SongData& row);
EventRows ReadChartEvents(const engine::Json& chart);
// Without an events file, this song falls back on its chart's own list.
inline constexpr int kSongWithFallbackEvents = 1152;

// An events file shaped like a chart: sections of [time, type, name, value1, value2], or else a list as
// above.
EventRows ReadEventsFile(const engine::Json& file);

// One row among a chart's notes: [time, lane, name, value1, value2].
SongData ReadEventRow(const engine::Json& row);

// The list of a strum-line chart: [{"time", "name", "params"}].
EventRows ReadStrumEvents(const engine::Json& list);
