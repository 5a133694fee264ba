/*
 * Turns the layouts of stage events into one row type, in file order. What a row holds depends on
 * its layout: the named ones put the name in `assetsName` and its two values in `thingname` and
 * `targetname`, while the legacy one fills an end time, a type and three character fields instead.
 * Only legacy times are shifted; the others stay as written.
 */
#include "play/charts/EventLayouts.h"

#include "engine/core/Log.h"
#include "foundation/records/SongSet.h"
#include "play/charts/LooseJson.h"

using namespace engine;

namespace {

constexpr SongSet kLegacyEventSongs{1033, 1063, 1066, 1067, {1074, 1076}, 1079, 1083, 1084};
constexpr SongSet kChartEventSongs{1144, {1161, 1163}, 1165, {1191, 1195}, 1203, 1204, {1220, 1225}};

constexpr float kLegacyShiftMs = 4000;
constexpr float kLateCueShiftMs = 500;

bool IsShifted(const SongData& row) { return row.tag == "garcello" || row.SongScene == "scene44"; }

// The late cues are compared after the shift, and exactly. In scene37 with the tag "garcello",
// 81800 becomes 85800, which matches, and so ends as 86300.
float LegacyStart(float time, const SongData& row) {
  if (!IsShifted(row)) return time;
  time += kLegacyShiftMs;
  if (row.SongScene != "scene37" || (time != 85800.0f && time != 86400.7f)) return time;
  log::Info("添加了");
  return time + kLateCueShiftMs;
}

// The name is at `first`, and the two values follow it.
SongData NamedEvent(const Json& time, const Json& items, std::size_t first) {
  SongData event;
  event.startTime = FloatOf(time);
  event.assetsName = TextOf(items[first]);
  event.thingname = TextOf(items[first + 1]);
  event.targetname = TextOf(items[first + 2]);
  return event;
}

// Each action becomes a row of its own with the entry's time, so an entry with three actions gives
// three rows, and one with none gives none.
EventRows ReadEntries(const Json& list) {
  EventRows events;
  for (const Json& entry : list.Items()) {
    for (const Json& action : entry[1].Items()) events.push_back(NamedEvent(entry[0], action, 0));
  }
  return events;
}

}  // namespace

bool HasLegacyEvents(const SongData& row) { return kLegacyEventSongs.Has(row); }

float LegacyShift(const SongData& row) { return IsShifted(row) ? kLegacyShiftMs : 0; }

EventRows ReadLegacyEvents(const Json& file, const SongData& row) {
  EventRows events;
  for (const Json& item : file.Items()) {
    SongData& event = events.emplace_back();
    event.startTime = LegacyStart(FloatOf(item["startTime"]), row);
    // An empty text leaves `endTime` at its default instead of being read as a number. The end
    // gets only the general shift, not the extra 500 ms of a late cue.
    if (const Json& end = item["endTime"]; !TextOf(end).empty()) {
      event.endTime = FloatOf(end) + LegacyShift(row);
    }
    event.eventtype = IntOf(item["eventType"]);
    event.PlayerEnemy = TextOf(item["playerEnemy"]);
    event.PlayerBF = TextOf(item["playerBF"]);
    event.PlayerGF = TextOf(item["playerGF"]);
    event.assetsName = TextOf(item["assetsName"]);
  }
  return events;
}

bool HasChartEvents(const SongData& row) { return kChartEventSongs.Has(row); }

EventRows ReadChartEvents(const Json& chart) {
  const Json* list = chart.IsObject() ? chart["song"].Find("events") : nullptr;
  return list ? ReadEntries(*list) : EventRows();
}

EventRows ReadEventsFile(const Json& file) {
  if (!file.IsObject()) return {};
  const Json* sections = file["song"].Find("notes");
  if (!sections) return ReadEntries(file["song"]["events"]);

  EventRows events;
  for (const Json& section : sections->Items()) {
    for (const Json& row : section["sectionNotes"].Items()) {
      events.push_back(ReadEventRow(row));
      // The lane's place holds a type here. ReadEventRow skips that element, so it is added
      // afterwards.
      events.back().doubttype = IntOf(row[1]);
    }
  }
  return events;
}

SongData ReadEventRow(const Json& row) { return NamedEvent(row[0], row, 2); }

EventRows ReadStrumEvents(const Json& list) {
  EventRows events;
  for (const Json& item : list.Items()) {
    SongData& event = events.emplace_back();
    event.startTime = FloatOf(item["time"]);
    event.assetsName = TextOf(item["name"]);
    // A row may have fewer than two values; the fields without one keep their defaults, and
    // further values are ignored.
    const Json::Array& values = item["params"].Items();
    if (!values.empty()) event.thingname = TextOf(values[0]);
    if (values.size() > 1) event.targetname = TextOf(values[1]);
  }
  return events;
}
