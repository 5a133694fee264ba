/*
 * Pure rules for the results panel, computed from the arguments alone. The coin meter is a table
 * lookup by pointer position, while the song functions share one lookup of the current song's
 * place by SongID. A song that isn't in the list gets a place equal to the list's size, and both
 * callers rely on that value instead of a separate error case.
 */
#include "menus/results/ResultRules.h"

#include <algorithm>
#include <array>
#include <deque>

namespace {

constexpr std::size_t kSuggestions = 5;

// Where each band of the meter begins, and what it pays; the bands mirror each other about the middle.
struct Band {
  float from;
  int pays;
};
// Must stay in ascending order of `from`, because the lookup keeps the last band whose start has
// been reached.
constexpr std::array kBands{Band{82, 120},     Band{170, 180}, Band{246, 240},
                            Band{309.5f, 180}, Band{385, 120}, Band{475, 60}};
constexpr int kOutside = 60;

// Its place in the list; past the end when it is not there.
std::size_t PlaceOf(const std::vector<SongRef>& freePlay, const SongData& song) {
  const auto found =
      std::ranges::find_if(freePlay, [&](const SongRef& each) { return each->SongID == song.SongID; });
  return static_cast<std::size_t>(found - freePlay.begin());
}

}  // namespace

// At 300 the starts 82, 170 and 246 are passed, so it pays 240; at 309.5 exactly it already pays
// 180, and below 82 it pays kOutside.
int CoinMultiplier(float pointerX) {
  int pays = kOutside;
  for (const Band& band : kBands) {
    if (pointerX >= band.from) pays = band.pays;
  }
  return pays;
}

std::string NextDifficulty(const std::string& difficulty) {
  if (difficulty == "-easy") return "";
  if (difficulty.empty()) return "-hard";
  return difficulty;
}

std::vector<SongRef> SuggestedSongs(const std::vector<SongRef>& freePlay, const SongData& current,
                                    const std::function<bool(const SongData&)>& isUnlocked) {
  const std::size_t here = PlaceOf(freePlay, current);
  struct Entry {
    SongRef song;
    std::size_t place;
  };
  std::deque<Entry> open;
  std::deque<Entry> locked;
  // With ten locked songs and the current one at place 6, the window fills with 0 to 4, then
  // slides to end as 4, 5, 7, 8, 9. A current song missing from the list keeps the windows sliding
  // to the end, giving the last five of each kind.
  for (std::size_t place = 0; place < freePlay.size(); ++place) {
    const SongRef& song = freePlay[place];
    if (song->SongID == current.SongID) continue;
    std::deque<Entry>& window = isUnlocked(*song) ? open : locked;
    if (window.size() < kSuggestions) {
      window.push_back({song, place});
    } else if (window.front().place < here) {
      window.pop_front();
      window.push_back({song, place});
    }
  }
  std::vector<SongRef> rows;
  for (const std::deque<Entry>* window : {&locked, &open}) {
    for (const Entry& entry : *window) {
      if (rows.size() < kSuggestions) rows.push_back(entry.song);
    }
  }
  return rows;
}

SongRef SongAfter(const std::vector<SongRef>& freePlay, const SongData& current) {
  if (freePlay.empty()) return nullptr;
  const std::size_t place = PlaceOf(freePlay, current);
  // A missing song has place equal to the size, so it also wraps to the first song.
  return freePlay[place + 1 < freePlay.size() ? place + 1 : 0];
}
