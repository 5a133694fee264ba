/*
 * Checks how promo tiles are mixed into the free-play list, first against entries worked out by
 * hand and then by walking whole lists.
 */
#include <gtest/gtest.h>

#include "menus/freeplay/FreeEntries.h"

namespace {

FreeEntry Song(int index) { return {.songIndex = index}; }
FreeEntry Tile(int index) { return {.isPromo = true, .promoIndex = index}; }

struct ListCase {
  int songs;
  int length;
  std::vector<std::pair<int, FreeEntry>> entries;
};

TEST(FreeEntries, ATileFollowsTheThirdSongAndEveryFiveMore) {
  // Tiles stand at entries 3, 9, 15 and 21, so 20 songs make 24 entries, and entry 16 has three
  // tiles before it and shows song 13. With fewer than three songs the single tile closes the
  // list, even an empty one.
  const std::vector<ListCase> cases = {
      {0, 1, {{0, Tile(1)}}},
      {2, 3, {{0, Song(0)}, {1, Song(1)}, {2, Tile(1)}}},
      {3, 4, {{2, Song(2)}, {3, Tile(1)}}},
      {4, 5, {{2, Song(2)}, {3, Tile(1)}, {4, Song(3)}}},
      {8, 10, {{8, Song(7)}, {9, Tile(2)}}},
      {9, 11, {{9, Tile(2)}, {10, Song(8)}}},
      {20, 24, {{14, Song(12)}, {15, Tile(3)}, {16, Song(13)}, {21, Tile(4)}, {23, Song(19)}}},
  };
  for (const ListCase& list : cases) {
    EXPECT_EQ(FreeEntryCount(list.songs), list.length) << list.songs << " songs";
    for (const auto& [entry, shown] : list.entries) {
      EXPECT_EQ(FreeEntryAt(entry, list.songs), shown) << list.songs << " songs, entry " << entry;
    }
  }
}

TEST(FreeEntries, EverySongIsShownOnceInOrder) {
  for (const int songs : {0, 1, 3, 7, 8, 13, 40}) {
    int next = 0;
    for (int entry = 0; entry < FreeEntryCount(songs); ++entry) {
      const FreeEntry shown = FreeEntryAt(entry, songs);
      if (!shown.isPromo) {
        // The counter moves on only at songs, so a skipped or repeated song fails at its entry.
        EXPECT_EQ(shown.songIndex, next++) << songs << " songs, entry " << entry;
      }
    }
    EXPECT_EQ(next, songs);
  }
}

}  // namespace
