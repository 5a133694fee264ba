#pragma once

#include "stage/events/Cue.h"

// The typed rows with which some older songs drive their stage. Each failing step is logged and skipped.

// What a row does at its start time, and at its end time.
void RunLegacyStart(const Cue& cue, const SongData& row);
void RunLegacyEnd(const Cue& cue, const SongData& row);
