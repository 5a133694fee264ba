#pragma once

#include "foundation/records/SaveData.h"

// Which preference holds which part of the player's state. One table serves both directions.
void WriteState(SaveData& state);
// Entries of the state's maps that the store does not list stay as they are.
void ReadState(SaveData& state);

// For records that the lists add after the state was read: one week, by its `mapid`, and the catalogue's
// skins.
void ReadWeekProgress(StorySongInfo& week);
void ReadSkinFlags();
