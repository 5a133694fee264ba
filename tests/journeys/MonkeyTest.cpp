#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

// Random play from a first start, over the guide, the menus, songs, ads, the background and the network going
// away, never leaves the player without a way back to a menu, and the engine catches no failure. The long run
// over many seeds is scripts/monkey.
TEST(MonkeyTest, RandomPlayAlwaysFindsItsWayBackToAMenu) {
  for (const char* seed : {"1", "2"}) {
    test::Drive game({.flags = {"--seed", seed}});
    const engine::Json answer = game.Do("monkey 120");
    EXPECT_GT(answer["monkey"]["actions"]["tap"].Int(), 5) << answer.Dump();
    const engine::Json status = game.Do("status");
    EXPECT_EQ(status["errors"], 0) << game.Log();
    EXPECT_TRUE(status["panels"].Dump().find("MenuPanel") != std::string::npos ||
                status["panels"].Dump().find("MainPanel") != std::string::npos)
        << status.Dump();
  }
}

// A failure can be replayed from the seed that its answer names.
TEST(MonkeyTest, OneSeedPlaysTheSameRunEachTime) {
  std::string runs[2];
  for (std::string& run : runs) {
    test::Drive game({.flags = {"--seed", "7"}});
    run = game.Do("monkey 60")["monkey"].Dump();
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
