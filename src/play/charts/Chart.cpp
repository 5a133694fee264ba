/*
 * Picks a reader for a chart by its song and difficulty, lets it fill a pair of note tables, and
 * then merges these into the record's one ordered list. Either reader leaves its notes in the
 * tables, so `SongDic` is not filled until ArrayDic has run.
 */
#include "play/charts/Chart.h"

#include "foundation/records/SongSet.h"
#include "play/charts/NoteOrder.h"
#include "play/charts/SectionReader.h"
#include "play/charts/StrumLineReader.h"

using namespace engine;

namespace {

constexpr SongSet kSpecialWhenHardSongs{{1051, 1053}};
constexpr SongSet kStrumLineSongs{{1213, 1219}, {1231, 1237}};
constexpr SongSet kOppositeSongs{{1226, 1230}, {1245, 1247}};
constexpr int kLastOldSong = 1082;

}  // namespace

// The first match wins, so exceptions must stand before the ranges: song 1028 also lies below 1082
// and would otherwise get NormalScene.
const SectionRules* RulesFor(const SongData& row) {
  const int id = row.Id();
  if (id == 1055) return &SpecialScene2;
  if (id == 1034 || (kSpecialWhenHardSongs.Has(id) && row.Difficulty == "-hard")) return &SpecialScene;
  if (row.tag == "garcello" || id == 1028) return &Half4567Scene;
  if (kStrumLineSongs.Has(id)) return nullptr;
  if (id <= kLastOldSong) return &NormalScene;
  if (kOppositeSongs.Has(id)) return &Half4567ABCScene_Opposite;
  return id == 1249 ? &Day2026427Scenemode : &Half4567ABCScene;
}

Chart ReadChart(const Json& file, const SongData& row, ChartOptions options) {
  NoteTables notes;
  const SectionRules* rules = RulesFor(row);
  Chart chart = rules ? ReadSections(file["song"], *rules, row, options.hasEventsFile, notes)
                      : shanhaijing_1Scene(file, notes);
  // The tutorial keeps all its notes, even on easy.
  chart.record.SongDic = ArrayDic(std::move(notes.ArrayReachDic), std::move(notes.ArrayOtherReachDic),
                                  options.easy && !row.IsTutorial());
  return chart;
}
