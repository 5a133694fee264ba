#pragma once

#include "content/songs/ChartNotes.h"
#include "content/songs/Song.h"

// Each check throws, naming the place in the score.
namespace content {

// The song is long enough, and the game can ask for each of its notes.
void CheckShape(const Song& song, const Score& score, const ChartNotes& notes);

// The game's readers find these notes and the score's events in the files, and a flawless run survives.
void CheckReadBack(const Song& song, const Score& score, ChartNotes notes, const engine::Json& chartFile,
                   const engine::Json& eventsFile);

}  // namespace content
