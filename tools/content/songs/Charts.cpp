/*
 * Builds the files of a song from its score, one job per song folder. MakeChart turns the score
 * into notes, checks them, writes notes and events as JSON and reads the result back. Since a
 * failed check throws, BuildSong writes no output for a song that does not pass.
 */
#include "content/songs/Charts.h"

#include <set>

#include "content/songs/ChartChecks.h"
#include "content/songs/EventWriter.h"
#include "content/songs/NoteWriter.h"
#include "play/charts/Chart.h"

namespace content {
namespace {

using namespace engine;

// The oldest reader keeps one note to a moment, whichever side has it. That is to be the player's.
void GiveWayToPlayer(ChartNotes& notes, const SongData& row) {
  // Songs without section rules, or whose rules treat repeats otherwise, keep all their notes.
  const SectionRules* rules = RulesFor(row);
  if (!rules || rules->repeats != SectionRules::Repeats::DropOnEitherSide) return;
  std::set<int> times;
  for (const ChartNote& note : notes) {
    if (note.player) times.insert(note.time);
  }
  std::erase_if(notes, [&](const ChartNote& note) { return !note.player && times.contains(note.time); });
}

void BuildSong(Job& job, const Path& folder) {
  const Json source = job.ReadJson(Song::ScoreIn(folder));
  const Song song(folder, source);
  const ChartFiles files = MakeChart(song, ReadScore(job, source));
  job.Write(song.Output(song.row.SongJsonName + ".json"), files.chart.Dump());
  // Null means that the events went into the chart or that there are none.
  if (!files.events.IsNull()) job.WriteJson(song.Output("events.json"), files.events);
  for (const char* text : {"dialogue.txt", "info.txt"}) {
    if (job.Exists(folder / text)) job.Write(song.Output(text), job.Read(folder / text));
  }
}

}  // namespace

ChartFiles MakeChart(const Song& song, const Score& score) {
  ChartNotes notes = NotesOf(score);
  CheckShape(song, score, notes);
  GiveWayToPlayer(notes, song.row);

  ChartFiles files;
  files.chart = WriteNotes(song, score, notes);
  // Must follow WriteNotes, because some layouts put the events into the chart that it made.
  files.events = WriteEvents(song, score, files.chart);
  // Parses the dumped text again, so that the check sees numbers as they come back from the file.
  CheckReadBack(song, score, notes, Json::Parse(files.chart.Dump(), song.row.SongJsonName),
                Json::Parse(files.events.Dump(), "events"));
  return files;
}

void PlanCharts(Plan& plan) {
  for (const Path& folder : SongFolders(plan)) {
    plan.Add({"chart of " + folder.string(), [folder](Job& job) { BuildSong(job, folder); }});
  }
}

}  // namespace content
