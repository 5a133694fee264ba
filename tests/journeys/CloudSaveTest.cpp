#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "support/Drive.h"

namespace {

// Runs of the game whose data folders lie side by side, so they share the games service's saved games.
struct CloudSave : testing::Test {
  // A run long enough to sign in, read the saved game back and upload.
  engine::Json Run(const std::string& dataFolder, std::vector<std::string> commands,
                   const std::vector<std::string>& flags = {}) {
    test::Drive game({.dataDir = folder / dataFolder, .flags = flags});
    for (const std::string& command : commands) game.Do(command);
    game.Do("step 3");
    engine::Json record = engine::Json::Object{{"coin", game.Do("pref coin")["value"]},
                                               {"score", game.Do("pref songInfo_1148_HightScore")["value"]}};
    EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
    return record;
  }

  test::TempDir folder;
};

TEST_F(CloudSave, ProgressComesBackInANewDataFolderOfTheSameAccountOnly) {
  const engine::Json progress =
      Run("first", {"pref coin 777", "pref songInfo_Count 1", R"(pref songInfo_key0 '"1148"')",
                    "pref songInfo_1148_HightScore 4321.5"});
  EXPECT_EQ(progress.Dump(), R"({"coin":777,"score":4321.5})");
  EXPECT_EQ(Run("second", {}).Dump(), progress.Dump());
  EXPECT_EQ(Run("third", {}, {"--account", "other"}).Dump(), R"({"coin":0,"score":null})");
  // Offline no one signs in, so nothing comes back.
  EXPECT_EQ(Run("fourth", {"net off"}).Dump(), R"({"coin":0,"score":null})");
}

// Each way a store on disk can be found damaged at a start.
const std::pair<const char*, std::function<void(const std::filesystem::path&)>> kDamages[] = {
    {"cut short", [](const auto& store) { resize_file(store, file_size(store) / 2); }},
    {"scribbled", [](const auto& store) { std::fstream(store).seekp(4096) << std::string(4096, 'x'); }},
    {"a bad header", [](const auto& store) { std::fstream(store).seekp(0) << "Not our format!"; }},
    {"empty", [](const auto& store) { resize_file(store, 0); }},
    {"not a database", [](const auto& store) { std::ofstream(store) << "coin=40\n"; }},
    {"another table",
     [](const auto& store) {
       remove(store);
       sqlite3* other = nullptr;
       sqlite3_open(store.c_str(), &other);
       sqlite3_exec(other, "CREATE TABLE scores(name, value)", nullptr, nullptr, nullptr);
       sqlite3_close(other);
     }},
};

// The store's copy is left at each good start, so it lags a session behind what reached the cloud copy.
TEST_F(CloudSave, ADamagedStoreTakesTheNewerProgressBackFromTheCloudCopyBeforeUploading) {
  for (const auto& [damage, apply] : kDamages) {
    SCOPED_TRACE(damage);
    const std::string here = std::string(damage) + "/here";
    Run(here, {"pref coin 20"});
    EXPECT_EQ(Run(here, {"pref coin 40"})["coin"].Dump(), "40");
    apply(folder / here / "preferences.db");
    EXPECT_EQ(Run(here, {})["coin"].Dump(), "40");
    EXPECT_EQ(Run(std::string(damage) + "/elsewhere", {})["coin"].Dump(), "40");
  }
}

// A week and a chapter row cleared here, merged with a copy from the middle of both.
TEST_F(CloudSave, AWeekClearedHereStaysAtItsStartAfterAnOlderCopyIsMergedIn) {
  Run("first", {"pref story_map_2_ison 2", R"(pref "StroyMode_Week 2_SongIndex" 2)"});
  test::Drive game({.dataDir = folder / "second"});
  for (const char* command :
       {"pref story_map_2_isallclear 1", "pref story_map_2_ison 0", R"(pref "StroyMode_Week 2_IsClear" 1)",
        R"(pref "StroyMode_Week 2_SongIndex" 0)", "step 3"}) {
    game.Do(command);
  }
  EXPECT_EQ(game.Do("pref story_map_2_ison")["value"].Dump(), "0");
  EXPECT_EQ(game.Do(R"(pref "StroyMode_Week 2_SongIndex")")["value"].Dump(), "0");
  EXPECT_EQ(game.Do("pref story_map_2_isallclear")["value"].Dump(), "1");
}

}  // namespace
