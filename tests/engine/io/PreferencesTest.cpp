/*
 * Checks that Preferences keeps its values through rollbacks, failed saves, damaged files and the
 * sudden death of its process. SaveState writes one number under 1000 keys in a single
 * transaction, and StoredState opens the folder afresh and returns that number if the keys agree,
 * so a save that was stored in part shows as -1. The store is preferences.db, and
 * preferences.good.db is the copy that takes its place when it is damaged.
 */
#include "engine/io/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <random>

#include "engine/core/Error.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr int kKeyCount = 1000;

void SaveState(Preferences& preferences, int state) {
  // The transaction spans the whole loop, so the Save calls inside it cannot store some of the
  // keys without the rest. The commit comes when it is destroyed.
  Preferences::Transaction transaction(preferences);
  for (int i = 0; i < kKeyCount; ++i) {
    preferences.SetInt(std::to_string(i), state);
    preferences.Save();
  }
}

// The state that every key agrees on, or -1.
int StoredState(const fs::path& folder) {
  const Preferences preferences(folder);
  const int state = preferences.GetInt("0", -1);
  for (int i = 0; i < kKeyCount; ++i) {
    if (preferences.GetInt(std::to_string(i), -1) != state) return -1;
  }
  return state;
}

TEST(Preferences, ValuesKeepTheirTypeAndDeletionsLast) {
  test::TempDir dir;
  // The length keeps the NUL in the text, and the quote would end a string literal if the value
  // were pasted into SQL.
  const std::string text("7\0'x", 4);
  {
    Preferences preferences(dir / "new");
    preferences.SetInt("gone", 1);
    EXPECT_TRUE(preferences.Save());
    preferences.DeleteAll();
    preferences.SetInt("a.int", -7);
    preferences.SetFloat("a.float", 2);
    preferences.SetFloat("nan", NAN);
    preferences.SetString("text", text);
    preferences.SetString("empty", "");
    preferences.SetInt("a.deleted", 1);
    EXPECT_TRUE(preferences.Save());
    // No Save follows, so closing the store at the end of the block has to write this deletion.
    preferences.DeleteKey("a.deleted");
  }
  const Preferences preferences(dir / "new");
  EXPECT_THAT(preferences.Keys("a."), ElementsAre("a.float", "a.int"));
  EXPECT_FALSE(preferences.HasKey("gone"));
  EXPECT_EQ(preferences.GetInt("a.int"), -7);
  EXPECT_EQ(preferences.GetFloat("a.float"), 2);
  // The key holds a float, and asking for an int gives the default instead of converting 2.
  EXPECT_EQ(preferences.GetInt("a.float", 5), 5);
  EXPECT_TRUE(std::isnan(preferences.GetFloat("nan")));
  EXPECT_EQ(preferences.GetString("text"), text);
  EXPECT_EQ(preferences.GetString("empty", "missing"), "");
}

TEST(Preferences, AnExceptionUndoesOnlyTheTransactionItLeaves) {
  test::TempDir dir;
  Preferences preferences(dir.Path());
  Preferences::Transaction outer(preferences);
  preferences.SetInt("kept", 1);
  try {
    Preferences::Transaction inner(preferences);
    preferences.DeleteAll();
    // This transaction ends normally, but it lies within inner, so the exception undoes it as
    // well.
    SaveState(preferences, 2);
    throw Error("failed");
  } catch (const Error&) {
    EXPECT_THAT(preferences.Keys(), ElementsAre("kept"));
  }
  // A second Preferences sees what is on disk, and "kept" is not there until outer commits.
  EXPECT_THAT(Preferences(dir.Path()).Keys(), ElementsAre());
  EXPECT_TRUE(outer.Commit());
  EXPECT_THAT(Preferences(dir.Path()).Keys(), ElementsAre("kept"));
}

TEST(Preferences, AFailedSaveIsTriedAgain) {
  test::TempDir dir;
  Preferences preferences(dir.Path());
  SaveState(preferences, 1);

  // With a file size limit of 0 writes fail as on a full disk, and SIGXFSZ would end the process
  // if it were not ignored. The hard limit stays as it was, so the usual one can be set again.
  // Results wait in variables because a check that failed under the limit could not write its
  // report to a file.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  test::LogCapture log;
  setrlimit(RLIMIT_FSIZE, &full);
  // State 1 is already stored, so there is nothing to write and the save succeeds even now.
  SaveState(preferences, 1);
  const bool savedUnchanged = preferences.Save();
  SaveState(preferences, 2);
  const bool savedChanged = preferences.Save();
  const bool savedAgain = preferences.Save();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(savedUnchanged);
  EXPECT_FALSE(savedChanged || savedAgain);
  EXPECT_TRUE(preferences.SaveFailed());
  EXPECT_EQ(StoredState(dir.Path()), 1);
  // Nothing was set since the failures: state 2 was kept in memory and is written now.
  EXPECT_TRUE(preferences.Save());
  EXPECT_FALSE(preferences.SaveFailed());
  EXPECT_EQ(StoredState(dir.Path()), 2);
  // The same failure, again and again, is one line.
  const std::string lines = log.Text();
  // The second line is the one that reports the recovery.
  EXPECT_EQ(std::ranges::count(lines, '\n'), 2) << lines;
  EXPECT_THAT(lines, testing::HasSubstr("saved again"));
}

TEST(Preferences, ADamagedStoreIsSetAsideForTheGoodCopy) {
  test::TempDir dir;
  const fs::path store = dir / "preferences.db";
  const auto scribble = [&](int offset) { std::fstream(store).seekp(offset) << std::string(200, 'x'); };
  // The store is overwritten at its start, where SQLite keeps its header, then further in, then
  // cut to 5000 bytes and at last emptied.
  const std::function<void()> damages[] = {[&] { scribble(0); }, [&] { scribble(8192); },
                                           [&] { fs::resize_file(store, 5000); },
                                           [&] { fs::resize_file(store, 0); }};
  int round = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++round);
    {
      Preferences preferences(dir.Path());
      SaveState(preferences, round);
    }
    // Shows that the state was whole before the damage, so the same answer afterwards means that
    // nothing was lost.
    ASSERT_EQ(StoredState(dir.Path()), round);
    damage();
    EXPECT_EQ(StoredState(dir.Path()), round);
    // The number goes up with the round because the files set aside earlier are still in the
    // folder.
    EXPECT_TRUE(fs::exists(dir / fmt::format("preferences.db.damaged-{}", round)));
  }
}

TEST(Preferences, TheCopyComesBackWithoutTheMarksOfTheStoreItReplaces) {
  test::TempDir dir;
  const std::vector<std::string> marks{"read", "seen"};
  // The temporary is destroyed at the end of the statement, which saves the value.
  Preferences(dir.Path(), marks).SetInt("read", 1);
  {
    Preferences second(dir.Path(), marks);  // Leaves the copy.
    second.SetInt("seen", 1);
    second.SetInt("coin", 3);
  }
  EXPECT_EQ(Preferences(dir.Path(), marks).GetInt("read"), 1) << "a sound store keeps its marks";
  fs::resize_file(dir / "preferences.db", 0);
  {
    const Preferences restored(dir.Path(), marks);
    // The restored store loses "read" and "seen", the keys passed as marks, and keeps the rest.
    EXPECT_THAT(restored.Keys(), ElementsAre("coin"));
  }
  // Opened without the marks, so keys that had been hidden and not deleted would show up here.
  EXPECT_THAT(Preferences(dir.Path()).Keys(), ElementsAre("coin")) << "dropped in the same commit";
}

TEST(Preferences, StartsAfreshWhenTheCopyIsDamagedToo) {
  test::TempDir dir;
  dir.Write("preferences.db", "not a database");
  dir.Write("preferences.good.db", "nor is this");
  // With both files unusable the store starts empty, and it has to take and keep new values.
  Preferences(dir.Path()).SetInt("coin", 3);
  EXPECT_EQ(Preferences(dir.Path()).GetInt("coin"), 3);
  EXPECT_TRUE(fs::exists(dir / "preferences.db.damaged-1"));
  EXPECT_TRUE(fs::exists(dir / "preferences.good.db.damaged-1"));
}

TEST(Preferences, AStoreWhoseFirstCommitWasCutShortIsEmptyNotDamaged) {
  test::TempDir dir;
  // What SQLite's rollback leaves of a new database.
  dir.Write("preferences.db", "");
  Preferences(dir.Path()).SetInt("coin", 3);
  EXPECT_EQ(Preferences(dir.Path()).GetInt("coin"), 3);
  // There is no good copy here, so an empty file counts as a new store. In the damage test above
  // the same empty file, with a copy beside it, is set aside.
  EXPECT_FALSE(fs::exists(dir / "preferences.db.damaged-1"));
}

// Saves one state after another, and writes a byte to `report` after each.
[[noreturn]] void SaveForever(const fs::path& folder, int state, int report) {
  Preferences preferences(folder);
  do {
    // The byte is sent after SaveState returns, so a state that was reported is already stored.
    // Writing one byte of "" sends its closing NUL.
    SaveState(preferences, ++state);
  } while (write(report, "", 1) == 1);
  // Leaves the forked child without running the exit handlers it shares with the test process.
  _exit(1);
}

TEST(Preferences, AProcessKilledWhileSavingLeavesTheOldOrTheNewState) {
  test::TempDir dir;
  std::mt19937 random(1);
  int state = 0;
  for (int round = 0; round < 20; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(dir.Path(), state, reports[1]);
    // While the parent held this end open, the last read loop would wait for ever instead of
    // seeing the pipe end with the child.
    close(reports[1]);

    char byte = 0;
    // Blocks until the first report, so the kill comes after at least one save. The read returns
    // 1, which counts that report.
    int saved = state + static_cast<int>(read(reports[0], &byte, 1));
    usleep(random() % 20'000);
    kill(child, SIGKILL);
    // With the child gone, the bytes still in the pipe are counted, one for each further state it
    // reported.
    waitpid(child, nullptr, 0);
    while (read(reports[0], &byte, 1) == 1) ++saved;
    close(reports[0]);

    state = StoredState(dir.Path());
    // The kill can fall between a commit and its report, so after 5 reports from state 0 the store
    // may hold 5 or 6. A mixture of two states reads as -1 and fails.
    ASSERT_THAT(state, testing::AnyOf(saved, saved + 1));
  }
  EXPECT_FALSE(fs::exists(dir / "preferences.db.damaged-1"));
}

}  // namespace
}  // namespace engine
