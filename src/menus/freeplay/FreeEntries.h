#pragma once

// Where the free-play list puts its promotion tiles among the songs: after the third song, then after
// every five more, and one after the last song when there are fewer than three.
struct FreeEntry {
  bool isPromo = false;
  int promoIndex = 0;  // From 1, for a tile.
  int songIndex = 0;   // For a song.

  bool operator==(const FreeEntry&) const = default;
};

// The length of the list for so many songs.
int FreeEntryCount(int songCount);
FreeEntry FreeEntryAt(int entry, int songCount);
