#pragma once

#include "foundation/records/SongData.h"

// Makes the song the current one and starts it, by way of the loading panel. Every start goes through here.
void StartSong(SongRef song);

// What the loading panel does for it once the game scene is active: opens its bundles and prepares it. Throws
// when its chart, tracks or stage cannot be loaded.
void OpenSong(const SongData& song);

// The tutorial, as the first run and the settings play it.
SongRef TutorialSong();
