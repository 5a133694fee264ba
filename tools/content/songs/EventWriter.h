#pragma once

#include "content/music/Score.h"
#include "content/songs/Song.h"
#include "play/charts/EventLayouts.h"

namespace content {

enum class EventLayout { None, LegacyFile, ListFile, SectionsFile, ChartList, AmongNotes, StrumLines };

// Where the game will look for this song's events. Throws when it would not find them.
EventLayout EventLayoutOf(const Song& song, const Score& score);

// The score's events, one for one, as the stage is to get them.
EventRows EventsOf(const Song& song, const Score& score);

// Puts them into the chart, or else returns the events file. Null when there is no such file.
engine::Json WriteEvents(const Song& song, const Score& score, engine::Json& chart);

}  // namespace content
