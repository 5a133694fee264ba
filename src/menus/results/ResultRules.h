#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/records/SongData.h"

// The rules of the results panel that need no scene: what the moving pointer pays, which difficulty a
// replay takes, and which songs it suggests.

// The coins that the pointer pays where it stands: the middle of the meter pays most.
int CoinMultiplier(float pointerX);

// One step harder: "-easy" becomes normal (""), normal becomes "-hard", and "-hard" stays.
std::string NextDifficulty(const std::string& difficulty);

// The five suggestions after `current`, from `freePlay` in its order: the locked ones first, topped up with
// open ones. Each kind keeps a window of at most five songs, which slides forward while its first song lies
// before the current song's place.
std::vector<SongRef> SuggestedSongs(const std::vector<SongRef>& freePlay, const SongData& current,
                                    const std::function<bool(const SongData&)>& isUnlocked);

// The song after `current` in `freePlay`, the first after the last; null for an empty list.
SongRef SongAfter(const std::vector<SongRef>& freePlay, const SongData& current);
