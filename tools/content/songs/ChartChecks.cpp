/*
 * Stops a song whose chart would break the game's limits or be read differently from what the
 * score says. CheckShape judges the notes before anything is written. CheckReadBack takes the
 * finished JSON through the game's own readers and compares the result with the notes and events
 * that were meant. The first problem found throws, so later checks may rely on earlier ones:
 * CheckHealth pairs notes with records by index, which holds only once both lists are known to
 * match.
 */
#include "content/songs/ChartChecks.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "content/songs/EventWriter.h"
#include "engine/core/Error.h"
#include "foundation/records/GameConfig.h"
#include "play/catalogue/Lists.h"
#include "play/charts/Chart.h"

namespace content {
namespace {

using namespace engine;

constexpr double kShortestSong = 60;
constexpr double kLongestSong = 90;
// The stage of song 1039 lifts its last blackout 90 s in, and the song must go on to show the opponent.
constexpr int kLateShowSong = 1039;
constexpr double kLongestLateShowSong = 100;
// A song may end two seconds before its tracks do.
constexpr int kTailMs = 3000;
constexpr int kMostOpponentNotesInFirstSong = 60;

[[noreturn]] void Fail(const ChartNote& note, std::string_view problem) {
  // Bars are counted from 0 in the notes and from 1 in messages.
  throw Error("{}: in bar {}, {}", note.place, note.bar + 1, problem);
}

// The record holds times as floats, so the whole milliseconds are cast before an exact comparison;
// those of a song this short fit a float without rounding. Either of the record's two flags for a
// second singer will do.
bool IsSame(const ChartNote& note, const NoteData& read) {
  return read.Note_Reach == static_cast<float>(note.time) && read.Note_Who == note.player &&
         read.Note_Continued == static_cast<float>(note.hold) && read.Note_Type == note.lane &&
         read.Note_Altanmi == note.alternate && read.ShadowNote == note.shadow &&
         (read.SceondBfNote || read.Note_Altanmi_Togethe) == note.second;
}

// The tuple refers to the event's own members, so it must not outlive the event.
auto Fields(const SongData& event) {
  return std::tie(event.startTime, event.endTime, event.eventtype, event.assetsName, event.thingname,
                  event.targetname, event.PlayerEnemy, event.PlayerBF, event.PlayerGF);
}

EventRows ReadEvents(const Song& song, EventLayout layout, const Chart& chart, const Json& chartFile,
                     const Json& eventsFile) {
  // Events that the chart reader has already found come first; the layout matters only when there
  // are none.
  if (chart.events) return *chart.events;
  if (layout == EventLayout::LegacyFile) return ReadLegacyEvents(eventsFile, song.row);
  return layout == EventLayout::ChartList ? ReadChartEvents(chartFile) : ReadEventsFile(eventsFile);
}

// Plays a flawless run from half health. A player's note heals, except in the tutorial, and an
// opponent's note drains unless its record is marked as first round. Needs both lists in the same
// order, with the player first at equal times, so that healing counts before the drain.
void CheckHealth(const Song& song, const ChartNotes& notes, const std::vector<NoteData>& read) {
  const float healing = song.row.IsTutorial() ? 0 : 1;
  float health = GameConfig::InitHp / 2;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // A flawless player avoids these, so they neither heal nor harm.
    if (notes[i].shadow && notes[i].player) continue;
    if (notes[i].player) {
      health = std::min(health + healing, GameConfig::InitHp);
    } else if (!read[i].IsFirstRound && (health -= GameConfig::loseHp) <= 0) {
      Fail(notes[i], "the opponent's notes drain the last health even of a flawless run");
    }
  }
}

}  // namespace

void CheckShape(const Song& song, const Score& score, const ChartNotes& notes) {
  const Json& id = song.entry["id"];
  const double longest = song.row.Id() == kLateShowSong ? kLongestLateShowSong : kLongestSong;
  if (score.Length() < kShortestSong || score.Length() > longest) {
    id.Fail(fmt::format("the song lasts {:.1f} s, not {} to {}", score.Length(), kShortestSong, longest));
  }
  const auto opponentNotes = std::ranges::count(notes, false, &ChartNote::player);
  // Holds for an empty list too, as both counts are then 0.
  if (opponentNotes == std::ssize(notes)) id.Fail("the player sings nothing");
  if (song.row.Id() == kFirstStorySong && opponentNotes > kMostOpponentNotesInFirstSong) {
    id.Fail(fmt::format("the first story song has {} opponent notes; {} is the most", opponentNotes,
                        kMostOpponentNotesInFirstSong));
  }

  // Keyed by side and time, so the two sides may sing together but one side may not double up.
  // Times are already rounded, so notes that fall into the same millisecond collide as well.
  std::set<std::pair<bool, int>> taken;
  for (const ChartNote& note : notes) {
    if (note.time <= 0) Fail(note, "a note is at time 0");
    if (!taken.emplace(note.player, note.time).second) Fail(note, "a side has two notes at the same time");
    // In a song of 80 s, a note at 76500 ms may be held for 500 ms but not for 501.
    if (note.time + note.hold + kTailMs > Milliseconds(score.Length())) {
      Fail(note, "a note ends less than 3 s before the tracks do");
    }
  }
}

void CheckReadBack(const Song& song, const Score& score, ChartNotes notes, const Json& chartFile,
                   const Json& eventsFile) {
  // The reader is told whether an events file goes with the chart, which is so when that JSON is
  // not null.
  const Chart chart = ReadChart(chartFile, song.row, {.hasEventsFile = !eventsFile.IsNull()});
  const std::vector<NoteData>& read = chart.record.SongDic;
  // The game puts the player's note first when two fall together.
  std::ranges::sort(notes, {}, [](const ChartNote& note) { return std::pair(note.time, !note.player); });
  // Stops at the first difference or at the end of the shorter list, so a note that was dropped is
  // reported here, while surplus records are left to the size check below.
  const auto lost = std::ranges::mismatch(notes, read, IsSame).in1;
  if (lost != notes.end()) Fail(*lost, "there is a kind of note that this song's chart layout cannot hold");
  if (read.size() > notes.size()) song.entry["id"].Fail("the chart has notes that the score has not");
  CheckHealth(song, notes, read);

  const EventRows cued = EventsOf(song, score);
  const EventRows found = ReadEvents(song, EventLayoutOf(song, score), chart, chartFile, eventsFile);
  const auto changed = std::ranges::mismatch(cued, found, {}, Fields, Fields).in1;
  if (changed != cued.end()) {
    // EventsOf makes one event per cue in the same order, so the index leads back to the cue's
    // place in the score.
    throw Error("{}: the game reads this event differently", score.events[changed - cued.begin()].place);
  }
}

}  // namespace content
