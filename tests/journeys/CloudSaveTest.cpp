#include <gtest/gtest.h>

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

}  // namespace
