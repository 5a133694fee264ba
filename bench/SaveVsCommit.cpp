/*
 * Compares the cost of a whole save of the game state with that of one bare SQLite statement,
 * which commits by itself because no transaction is open. The two run in turn for 200 rounds, and
 * the figure is the ratio of their summed times, so 3 means that a save takes as long as three
 * commits.
 */
#include <sqlite3.h>

#include "Figure.h"
#include "Scratch.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Host.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/SaveData.h"

namespace {

constexpr int kRounds = 200;

double SaveVsCommit() {
  const bench::Scratch folder;
  SystemClock clock;
  Host host;
  World world(clock, host, 1);
  world.Provide(std::make_shared<Preferences>(folder.Path()));
  SaveData& state = SaveData::Instance();
  for (int id = 1001; id <= 1200; ++id) {
    state.songInfo[std::to_string(id)];
    state.StorySongitem[std::to_string(id)];
  }
  // This first save carries the entries just made for 200 songs and stays outside the timing.
  DataManager::SaveGameDataToJson();

  sqlite3* bare = nullptr;
  sqlite3_open((folder.Path() / "bare.db").c_str(), &bare);
  const auto run = [bare](const std::string& sql) {
    sqlite3_exec(bare, sql.c_str(), nullptr, nullptr, nullptr);
  };
  run("CREATE TABLE t (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

  double saving = 0, committing = 0;
  for (int round = 0; round < kRounds; ++round) {
    const double start = clock.Seconds();
    // Changes one value, so that no round saves an unchanged state.
    ++state.coin;
    DataManager::SaveGameDataToJson();
    const double saved = clock.Seconds();
    run(fmt::format("REPLACE INTO t VALUES ('coin', {})", round));
    saving += saved - start;
    committing += clock.Seconds() - saved;
  }
  sqlite3_close(bare);
  return saving / committing;
}

const bench::Figure kFigure("save_vs_commit", SaveVsCommit);

}  // namespace
