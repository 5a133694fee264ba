#pragma once

#include <cstddef>

#include "foundation/records/SaveData.h"

// Each records that the current song has been won. True when another follows at once.

// For the week being played, which has so many `songs`.
bool AdvanceWeek(SaveData& state, std::ptrdiff_t songs, std::ptrdiff_t weeks);
// The song that follows is `NextStoryID`.
bool AdvanceChapter(SaveData& state, ChapterRow& chapter);
