/*
 * Measures how much dearer it is to read a long chart into a song record than to parse the same
 * text as JSON. The ratio includes the parse itself, so 1 would mean that the reading added
 * nothing.
 */
#include <algorithm>
#include <chrono>

#include "Figure.h"
#include "engine/core/Error.h"
#include "play/charts/Chart.h"

namespace {

using namespace engine;

constexpr std::size_t kNotes = 20000;

// Sections hold 16 rows, and 20000 divides evenly into 1250 of them, so exactly `kNotes` rows come
// out. Rows are 93.75 ms apart, a quarter of a beat at 160 bpm. Row 7 has time 1656.25, lane 35 %
// 8 = 3 and a hold of 375.
std::string LongChart() {
  constexpr std::size_t kRowsPerSection = 16;
  Json sections;
  for (std::size_t first = 0; first < kNotes; first += kRowsPerSection) {
    Json rows;
    for (std::size_t i = first; i < first + kRowsPerSection; ++i) {
      rows.Push(Json::Array{1000 + 93.75 * static_cast<double>(i), i * 5 % 8, i % 7 == 0 ? 375 : 0});
    }
    sections.Push(Json::Object{{"mustHitSection", first / kRowsPerSection % 2 == 0}, {"sectionNotes", rows}});
  }
  const Json song = Json::Object{{"song", "Long"}, {"speed", 2.5}, {"bpm", 160}, {"notes", sections}};
  return Json(Json::Object{{"song", song}}).Dump();
}

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From a chart's text to its notes in play order, against only parsing that text. The best of several turns
// each.
double ChartVsParse() {
  const std::string text = LongChart();
  SongData row;
  row.SongID = "1100";
  const auto parse = [&] { return Json::Parse(text, "long.json"); };
  const auto read = [&] {
    if (ReadChart(parse(), row).record.SongDic.size() != kNotes) throw Error("the chart lost notes");
  };

  double parsing = SecondsOf(parse);
  double reading = SecondsOf(read);
  for (int turn = 0; turn < 20; ++turn) {
    parsing = std::min(parsing, SecondsOf(parse));
    reading = std::min(reading, SecondsOf(read));
  }
  return reading / parsing;
}

const bench::Figure kFigure("chart_vs_parse", ChartVsParse);

}  // namespace
