/*
 * Works out the list's length and the content of each entry by arithmetic alone, so the two
 * functions must agree.
 */
#include "menus/freeplay/FreeEntries.h"

namespace {

// The first tile's entry, and the distance between tiles after it.
constexpr int kFirstTile = 3;
constexpr int kTileEvery = 6;

}  // namespace

int FreeEntryCount(int songCount) {
  if (songCount <= kFirstTile) return songCount + 1;
  // Ten songs give 10 + 7 / 5 + 1 = 12 entries.
  return songCount + (songCount - kFirstTile) / (kTileEvery - 1) + 1;
}

FreeEntry FreeEntryAt(int entry, int songCount) {
  if (entry < kFirstTile) {
    return entry < songCount ? FreeEntry{.songIndex = entry} : FreeEntry{.isPromo = true, .promoIndex = 1};
  }
  // Entry 9 is tile 6 / 6 + 1 = 2; entry 10 follows two tiles, so it is song 8.
  const int tilesSoFar = (entry - kFirstTile) / kTileEvery + 1;
  if ((entry - kFirstTile) % kTileEvery == 0) return {.isPromo = true, .promoIndex = tilesSoFar};
  return {.songIndex = entry - tilesSoFar};
}
