#pragma once

#include <vector>

#include "content/Plan.h"
#include "foundation/records/SongData.h"

namespace content {

// A folder under content/songs/: score.json, and dialogue.txt and info.txt if it has them.
struct Song {
  // `folder` is its path in the sources, and `score` what its score.json holds.
  Song(Path folder, const engine::Json& score);

  static Path ScoreIn(const Path& folder) { return folder / "score.json"; }
  // Where one of its files goes: among the built-in resources, or into its music bundle.
  Path Output(const Path& file) const;

  Path folder;
  engine::Json entry;  // Its row as the catalogue spells it,
  SongData row;        // and as the game reads it.
  float speed = 0;
  // The events go among the chart's notes, not into a file of their own.
  bool eventsInChart = false;
  // The events file is shaped like a chart, not like a list.
  bool eventsInSections = false;
};

// The folders of all songs.
inline std::vector<Path> SongFolders(const Plan& plan) { return plan.List("songs"); }

}  // namespace content
