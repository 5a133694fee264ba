#pragma once

#include "content/songs/ChartNotes.h"
#include "content/songs/Song.h"

namespace content {

// The chart file, without events, in the layout that the game expects of this song.
engine::Json WriteNotes(const Song& song, const Score& score, const ChartNotes& notes);

}  // namespace content
