#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/Drive.h"

namespace {

using test::Drive;

constexpr const char* kNotice = "Progress can't be saved until space is freed!";

// No file of the game can grow while the disk is full: what it writes fails as on a full disk. Its log is
// written to a file too, so the log has a gap meanwhile.
void SetDiskFull(const Drive& game, bool full) {
  const rlimit limit{full ? 0 : RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(prlimit(game.ProcessId(), RLIMIT_FSIZE, &limit, nullptr), 0);
}

// Plays a song while the disk is full, back to the main screen with its coins on screen.
void EarnCoinsOnAFullDisk(Drive& game) {
  game.Do("song 1085");
  SetDiskFull(game, true);
  game.Do("autoplay 0");
  game.Do("until UICanvas/MainPanel 200");
  EXPECT_EQ(game.Do("pref coin")["value"], 20);
}

int StoredCoins(const Drive& game) {
  Drive again({.dataDir = game.DataDir()});
  return again.Do("pref coin")["value"].Int();
}

bool ShowsNotice(Drive& game) {
  const engine::Json toast = game.Try("tree UICanvas/TipPanel");
  return toast["ok"].Bool() && toast.Dump().find(kNotice) != std::string::npos;
}

struct FullDisk : testing::Test {
  // Kept by the game, so that a write past the limit fails with an error, as on a full disk.
  FullDisk() { std::signal(SIGXFSZ, SIG_IGN); }
  ~FullDisk() override { std::signal(SIGXFSZ, SIG_DFL); }
};

TEST_F(FullDisk, TheStateIsSavedOnceSpaceIsFreedAndThePlayerIsToldOnce) {
  Drive game;
  EarnCoinsOnAFullDisk(game);
  int notices = 0;
  bool shown = false;
  for (int step = 0; step < 60; ++step) {
    game.Do("step 0.5");
    notices += !shown && ShowsNotice(game);
    shown = ShowsNotice(game);
  }
  EXPECT_EQ(notices, 1) << game.Log();

  SetDiskFull(game, false);
  game.Do("step 6");
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
  game.Kill();  // No chance to save at the end: the state is on disk already.
  EXPECT_EQ(StoredCoins(game), 20);
}

TEST_F(FullDisk, AStateStillUnsavedIsSavedAtQuit) {
  Drive game;
  EarnCoinsOnAFullDisk(game);
  SetDiskFull(game, false);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_EQ(StoredCoins(game), 20);
}

}  // namespace
