/*
 * Turns the score's cues into events in the form that the song's reader expects. EventLayoutOf
 * chooses the form, EventsOf makes the records, and Item turns a record into JSON. WriteEvents
 * then returns a file of its own or changes the chart in place, so the chart must already hold its
 * notes. The read-back check calls EventLayoutOf and EventsOf again, so both must give the same
 * answer for the same song and score.
 */
#include "content/songs/EventWriter.h"

#include "content/songs/ChartNotes.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "foundation/records/GameConfig.h"
#include "play/charts/Chart.h"

namespace content {
namespace {

using namespace engine;

SongData NamedEvent(const Score::Event& cue) {
  SongData event;
  // Counted from the start of the tracks, unlike the legacy events below.
  event.startTime = static_cast<float>(Milliseconds(cue.time));
  event.assetsName = cue.name;
  event.thingname = cue.value1;
  event.targetname = cue.value2;
  return event;
}

// [beat, type, asset, "beats=8 playerEnemy=name"]. The stage times these from the start of the countdown.
SongData LegacyEvent(const Score::Event& cue, const Score& score) {
  // The moment so many beats after the cue, in milliseconds. At tempo 120, with a cue at 10 s, 8
  // beats last 4 s and give ReadyTime plus 14 s.
  const auto after = [&](double beats) {
    return static_cast<float>(
        Milliseconds(GameConfig::ReadyTime + cue.time + beats * score.SecondsPerBeat()));
  };
  const std::optional<int> type = TryParseInt(cue.name);
  if (!type) throw Error("{}: this song's events have type numbers for names", cue.place);

  SongData event;
  event.startTime = after(0);
  event.eventtype = *type;
  event.assetsName = cue.value1;
  // Points into the event being built, so that a word's key picks the field to fill.
  const std::map<std::string, std::string*> names{
      {"playerEnemy", &event.PlayerEnemy}, {"playerBF", &event.PlayerBF}, {"playerGF", &event.PlayerGF}};
  // "beats=8 playerEnemy=name" sets the end time and one name. Words may come in any order, and
  // the empty ones that extra spaces leave are skipped. A word with two equals signs splits into
  // three and is refused, as is a length that is no number.
  for (const std::string& word : Split(cue.value2, ' ')) {
    const std::vector<std::string> pair = Split(word, '=');
    if (pair.size() == 2 && names.contains(pair[0])) {
      *names.at(pair[0]) = pair[1];
    } else if (pair.size() == 2 && pair[0] == "beats" && TryParseDouble(pair[1])) {
      event.endTime = after(ParseDouble(pair[1]));
    } else if (!word.empty()) {
      throw Error("{}: \"{}\" is none of beats=, playerEnemy=, playerBF= and playerGF=", cue.place, word);
    }
  }
  return event;
}

Json Item(const SongData& event, EventLayout layout, float shift) {
  if (layout == EventLayout::LegacyFile) {
    // The shift applies to this layout alone, and to both times, so the length of the event stays
    // the same.
    return Json::Object{{"startTime", event.startTime - shift},
                        {"endTime", event.endTime > 0 ? NumberText(event.endTime - shift) : ""},
                        {"eventType", event.eventtype},
                        {"playerEnemy", event.PlayerEnemy},
                        {"playerBF", event.PlayerBF},
                        {"playerGF", event.PlayerGF},
                        {"assetsName", event.assetsName}};
  }
  if (layout == EventLayout::StrumLines) {
    return Json::Object{{"time", event.startTime},
                        {"name", event.assetsName},
                        {"params", Json::Array{event.thingname, event.targetname}}};
  }
  if (layout == EventLayout::SectionsFile || layout == EventLayout::AmongNotes) {
    return Json::Array{event.startTime, -1, event.assetsName, event.thingname, event.targetname};
  }
  // Here an event is its time and a list of actions. Events at the same time are not merged; each
  // gets a list with one action.
  Json actions;
  actions.Push(Json::Array{event.assetsName, event.thingname, event.targetname});
  return Json::Array{event.startTime, actions};
}

// They go before the notes, since a section's last row ends a phrase.
void PutAmongNotes(const Json::Array& items, const Score& score, Json::Array& sections) {
  // At tempo 120 a bar lasts 2000 ms, so an event at 4500 ms goes to section 2, counted from 0.
  // This takes each section to be one bar long.
  const double barMs = score.SecondsPerBeat() * Score::kBeatsPerBar * 1000;
  // Runs backwards because each row is put at the front; the events of a section thus end up in
  // order of time.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const auto bar = static_cast<std::size_t>((*item)[0].Number() / barMs);
    // An event after the last section goes into the last one.
    Json::Array& rows = sections[std::min(bar, sections.size() - 1)].Find("sectionNotes")->Items();
    rows.insert(rows.begin(), *item);
  }
}

Json Holding(const char* key, const Json& value) { return Json::Object{{key, value}}; }
Json InSong(const char* key, const Json& value) { return Holding("song", Holding(key, value)); }

}  // namespace

// The first rule that matches decides, so the order of these tests matters: a song without section
// rules is settled before the others are asked.
EventLayout EventLayoutOf(const Song& song, const Score& score) {
  const SongData& row = song.row;
  const SectionRules* rules = RulesFor(row);
  const EventLayout file = song.eventsInSections ? EventLayout::SectionsFile : EventLayout::ListFile;
  if (!rules) return EventLayout::StrumLines;
  if (HasLegacyEvents(row)) return EventLayout::LegacyFile;
  if (HasChartEvents(row)) return EventLayout::ChartList;
  if (row.IsTutorial()) {
    // Throws rather than dropping cues that would never run.
    if (!score.events.empty()) throw Error("{}: the tutorial runs no events", score.events[0].place);
    return EventLayout::None;
  }
  // A built-in song gets an events file even when the score has no events; another song gets one
  // only when there is something to put in it.
  if (!song.eventsInChart) return row.IsBuiltIn() || !score.events.empty() ? file : EventLayout::None;
  if (row.Id() == kSongWithFallbackEvents) return EventLayout::ChartList;
  if (rules->eventRows && row.Id() >= kFirstSongWithEventRows) return EventLayout::AmongNotes;
  // Reached when the song asks for events in its chart but its rules or number do not allow them.
  song.entry["id"].Fail("the game reads no events from the chart of this song");
}

// Keeps one event per cue, in the score's order; CheckReadBack finds the place of a mistake by
// that index.
EventRows EventsOf(const Song& song, const Score& score) {
  EventRows events;
  for (const Score::Event& cue : score.events) {
    events.push_back(HasLegacyEvents(song.row) ? LegacyEvent(cue, score) : NamedEvent(cue));
  }
  return events;
}

Json WriteEvents(const Song& song, const Score& score, Json& chart) {
  const EventLayout layout = EventLayoutOf(song, score);
  Json::Array items;
  for (const SongData& event : EventsOf(song, score))
    items.push_back(Item(event, layout, LegacyShift(song.row)));

  switch (layout) {
    // This file is the bare list, while the next two wrap it in a "song" object.
    case EventLayout::LegacyFile: return items;
    case EventLayout::ListFile: return InSong("events", items);
    // All events share a single section, whatever bar they fall in.
    case EventLayout::SectionsFile: return InSong("notes", Json::Array{Holding("sectionNotes", items)});
    // Find leads into the caller's chart, so this changes it in place.
    case EventLayout::ChartList: chart.Find("song")->Set("events", items); break;
    case EventLayout::AmongNotes:
      PutAmongNotes(items, score, chart.Find("song")->Find("notes")->Items());
      break;
    case EventLayout::StrumLines: chart.Set("events", items); break;
    // Nothing is lost here: this layout is chosen only for a score without events.
    case EventLayout::None: break;
  }
  // Tells the caller that there is no separate events file to write.
  return nullptr;
}

}  // namespace content
