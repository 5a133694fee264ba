/*
 * Turns a song's notes into the JSON of its chart. Where RulesFor gives no rules, the notes go
 * into two strum lines, one for each side. Otherwise they are dealt out into bars, and each bar
 * becomes one or more sections. A lane number can depend on whose turn its section declares, so
 * the heading is settled before the note's row is written.
 */
#include "content/songs/NoteWriter.h"

#include <algorithm>

#include "play/charts/Chart.h"

namespace content {
namespace {

using namespace engine;
using Lanes = SectionRules::Lanes;

// Which group of four lane numbers stands for the note's singer.
int LaneGroup(const ChartNote& note, bool playersTurn, Lanes lanes) {
  // In the turn layouts, group 0 belongs to the side whose turn it is: on the player's turn an
  // opponent's note gets group 1, and on the opponent's turn it gets 0.
  switch (lanes) {
    case Lanes::TurnFirst:
    case Lanes::TurnOnly: return note.player != playersTurn;
    case Lanes::PlayerFirst: return !note.player;
    case Lanes::OpponentFirst: return note.player;
    case Lanes::FourSingers: break;
  }
  // Groups 0 and 3 are the player's side, 1 and 2 the opponent's; `second` counts only for the
  // former and `alternate` only for the latter.
  return note.player ? (note.second ? 3 : 0) : (note.alternate ? 2 : 1);
}

// A note in lane 2 of group 1 is written as lane 1 * 4 + 2 = 6. The fourth element is there only
// for a marked note under modern rules, and a note with several marks gets just one: shadow goes
// before second, and second before alternate.
Json Row(const ChartNote& note, bool playersTurn, const SectionRules& rules) {
  Json row =
      Json::Array{note.time, LaneGroup(note, playersTurn, rules.lanes) * kLanes + note.lane, note.hold};
  if (rules.modern && (note.shadow || note.second || note.alternate)) {
    row.Push(note.shadow ? "ShadowNote" : note.second ? "GF Sing" : "Alt Animation");
  }
  return row;
}

// What a section has to say to hold this note.
Json Heading(const ChartNote& note, bool playersTurn, const SectionRules& rules, const SongData& row) {
  // Under TurnOnly the heading follows the note's own side, so LaneGroup gives 0 for each note,
  // and a bar in which both sides sing is split in two.
  Json heading = Json::Object{{"mustHitSection", rules.lanes == Lanes::TurnOnly ? note.player : playersTurn}};
  if (!rules.modern && note.alternate) heading.Set("altAnim", true);
  if (kAlternateOpponentSongs.Has(row)) heading.Set("gfSection", note.player ? note.second : note.alternate);
  return heading;
}

// A bar is one section, unless its notes need different headings.
Json::Array SectionsOfBar(const ChartNotes& bar, bool playersTurn, const SectionRules& rules,
                          const SongData& row) {
  Json::Array sections;
  std::vector<Json::Array> rows;
  for (const ChartNote& note : bar) {
    const Json heading = Heading(note, playersTurn, rules, row);
    // Sections are found by comparing whole headings, so the notes are kept apart in `rows` until
    // the loop is done. A section that already held its notes would no longer equal its heading.
    const std::size_t index = std::ranges::find(sections, heading) - sections.begin();
    if (index == sections.size()) sections.push_back(heading);
    rows.resize(sections.size());
    rows[index].push_back(Row(note, heading["mustHitSection"].Bool(), rules));
  }
  // A bar without notes still yields a section, with an empty list of notes.
  if (bar.empty()) sections.push_back(Json::Object{{"mustHitSection", playersTurn}});
  rows.resize(sections.size());
  for (std::size_t i = 0; i < sections.size(); ++i) sections[i].Set("sectionNotes", std::move(rows[i]));
  return sections;
}

Json Sections(const ChartNotes& notes, const Score& score, const SectionRules& rules, const SongData& row) {
  // Rounding up gives a last, unfinished bar its place: at 4 beats a bar, 18 beats make 5 bars. A
  // note beyond the last bar makes at() throw.
  std::vector<ChartNotes> bars(static_cast<std::size_t>(std::ceil(score.beats / Score::kBeatsPerBar)));
  for (const ChartNote& note : notes) bars.at(note.bar).push_back(note);

  Json sections = Json::Array{};
  bool playersTurn = false;
  for (const ChartNotes& bar : bars) {
    // The camera follows whoever sings more, and stays while that is neither.
    const auto lead = 2 * std::ranges::count(bar, true, &ChartNote::player) - std::ssize(bar);
    // With 3 player's notes out of 5, the lead is 2 * 3 - 5 = 1, and the turn is the player's. A
    // tie or an empty bar gives 0 and keeps the turn of the bar before; the first bar starts from
    // the opponent's.
    if (lead != 0) playersTurn = lead > 0;
    for (Json& section : SectionsOfBar(bar, playersTurn, rules, row)) sections.Push(std::move(section));
  }
  return sections;
}

// The line itself says who sings, so the lane is written without a group.
Json StrumLine(const ChartNotes& notes, bool player) {
  Json::Array line;
  for (const ChartNote& note : notes) {
    if (note.player != player) continue;
    line.push_back(Json::Object{{"id", note.lane}, {"time", note.time}, {"sLen", note.hold}});
  }
  return Json::Object{{"characters", Json::Array{player ? "bf" : "ot"}}, {"notes", std::move(line)}};
}

}  // namespace

Json WriteNotes(const Song& song, const Score& score, const ChartNotes& notes) {
  const SectionRules* rules = RulesFor(song.row);
  if (!rules) {
    return Json::Object{{"song", song.row.SongName},
                        {"strumLines", Json::Array{StrumLine(notes, false), StrumLine(notes, true)}}};
  }
  const Json body = Json::Object{{"song", song.row.SongName},
                                 {"speed", song.speed},
                                 {"bpm", score.tempo},
                                 {"notes", Sections(notes, score, *rules, song.row)}};
  return Json::Object{{"song", body}};
}

}  // namespace content
