/*
 * Tests whether a song belongs to a fixed list of ids, kept in an array inside the object so that
 * a set can be a compile-time constant.
 */
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "foundation/records/SongData.h"

// The songs that a rule is for, as ids and ranges of ids: constexpr SongSet kSongs{1127, {1140, 1145}};
class SongSet {
 public:
  struct Range {
    // Lets a bare id stand for a range of one; the default of -1 fills the unused slots.
    constexpr Range(int id = -1) : Range(id, id) {}
    constexpr Range(int first, int last) : first(first), last(last) {}

    int first;
    int last;
  };

  // Takes at most 32 ranges, the size of the array.
  constexpr SongSet(std::initializer_list<Range> ranges) : count_(ranges.size()) {
    std::copy(ranges.begin(), ranges.end(), ranges_.begin());
  }

  constexpr bool Has(int id) const {
    // Stops at count_, so that the unused slots cannot match. Both ends belong to a range: {1140,
    // 1145} has 1140 and 1145.
    return std::any_of(ranges_.begin(), ranges_.begin() + count_,
                       [id](Range range) { return id >= range.first && id <= range.last; });
  }
  bool Has(const SongData& song) const { return Has(song.Id()); }

 private:
  std::array<Range, 32> ranges_;
  std::size_t count_;
};
