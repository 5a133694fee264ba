/*
 * Reads charts that group their notes by singer instead of by section. The first character of a
 * line decides the side of all its notes, and lines of anyone but "bf" and "ot" are skipped.
 */
#include "play/charts/StrumLineReader.h"

#include <cmath>

#include "play/charts/LooseJson.h"

using namespace engine;

namespace {

// The layout carries no tempo.
constexpr float kTempo = 120;

// Cuts the fraction off towards zero, so 1234.9 becomes 1234.
float WholeMs(const Json& value) { return static_cast<float>(std::trunc(NumberOf(value))); }

void ReadLine(const Json& line, NoteTables& notes) {
  const Json::Array& items = line["notes"].Items();
  if (items.empty()) return;
  const std::string singer = TextOf(line["characters"][0]);
  const bool player = singer == "bf";
  if (!player && singer != "ot") return;

  int position = 0;
  for (const Json& item : items) {
    NoteData note;
    note.RoundNum = position++;
    note.Note_Type = IntOf(item["id"]);
    note.Note_Continued = WholeMs(item["sLen"]);
    note.Note_Reach = WholeMs(item["time"]);
    note.Note_Who = player;
    note.scene_Belong = singer;
    // Duplicates are judged by the written time, so 100.2 and 100.7 both stay, though both are
    // stored as 100. A dropped note still uses up its number in `RoundNum`.
    if (notes.TimesOf(player).Add(item["time"])) notes.Store(std::move(note));
  }
}

}  // namespace

Chart shanhaijing_1Scene(const Json& file, NoteTables& notes) {
  Chart chart;
  chart.record.SongBPM = kTempo;
  chart.record.SongName = TextOf(file["song"]);
  if (EventRows events = ReadStrumEvents(file["events"]); !events.empty()) chart.events = std::move(events);
  for (const Json& line : file["strumLines"].Items()) ReadLine(line, notes);
  return chart;
}
