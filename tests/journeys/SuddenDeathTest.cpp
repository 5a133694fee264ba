// Kills the real game at random moments of saving, migrating, restoring and downloading, and checks that the
// next start works and keeps everything that had been reported saved before the kill.
//
// ZUB5_SUDDEN_DEATHS sets the kills of each kind (2 by default), ZUB5_SUDDEN_DEATH_SEED the random seed;
// scripts/sudden-death runs many.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Gzip.h"
#include "support/Drive.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using test::Drive;
using Clock = std::chrono::steady_clock;

// With 0 the tests still time their work once but kill nothing. atoi also gives 0 for text that
// does not start with a number.
int KillsOfEachKind() {
  const char* count = std::getenv("ZUB5_SUDDEN_DEATHS");
  return count ? std::atoi(count) : 2;
}

unsigned Seed() {
  const char* seed = std::getenv("ZUB5_SUDDEN_DEATH_SEED");
  return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : std::random_device{}();
}

// What one run that was killed had answered.
struct Cut {
  // In the order of the commands, so n answers belong to the first n commands.
  std::vector<Json> answers;
  bool midWork = false;  // Killed before it had answered everything.
};

// Runs the same kind of work again and again, killing it after a random share of the time that it takes
// when left alone.
class Killer {
 public:
  explicit Killer(std::string kind) : kind_(std::move(kind)), seed_(Seed()), random_(seed_) {}
  ~Killer() {
    std::cout << fmt::format("sudden death: {}: {} kills, {} mid-work (seed {})\n", kind_, kills_, midWork_,
                             seed_);
  }

  // Times the work once, uninterrupted.
  void Calibrate(Drive& game, const std::vector<std::string>& commands) {
    // Sends everything at once and then collects the answers, as Kill does, so the measured time
    // runs from readiness to the last answer. It has to come before Kill: until then length_ is
    // zero, and so would be every delay.
    const Clock::time_point start = Begin(game, commands);
    for (std::size_t i = 0; i < commands.size(); ++i) {
      // An empty answer means that there is none to come, and it fails the test like an answer
      // that is not ok.
      const auto answer = game.Answer();
      ASSERT_TRUE(answer && (*answer)["ok"].Bool()) << commands[i] << "\n" << game.Log();
    }
    length_ = Clock::now() - start;
    game.Finish();
  }

  Cut Kill(Drive& game, const std::vector<std::string>& commands) {
    // Both ends are included. Work that took 800 ms gives a delay between 0 and 800000
    // microseconds, so a kill can fall before the first answer or after the last.
    std::uniform_int_distribution<long> share(
        0, std::chrono::duration_cast<std::chrono::microseconds>(length_).count());
    const auto delay = std::chrono::microseconds(share(random_));
    const Clock::time_point start = Begin(game, commands);
    // Counts from the start of sending, so the time that sending takes is part of the delay and
    // not added to it.
    std::this_thread::sleep_until(start + delay);
    game.Kill();
    // What the game had answered before it died can still be read, and the loop ends at the first
    // empty answer.
    Cut cut;
    while (auto answer = game.Answer()) cut.answers.push_back(std::move(*answer));
    // A kill that comes after the last answer counts as a kill but not as one mid-work.
    cut.midWork = cut.answers.size() < commands.size();
    ++kills_;
    midWork_ += cut.midWork;
    return cut;
  }

  // Round 0 times the work in a game of its own, and each later round kills one: then it answers true.
  bool Round(int round, const fs::path& data, const std::vector<std::string>& commands) {
    // Local to the round, so this game is gone before the caller opens another on the same folder.
    Drive game({.dataDir = data});
    if (round == 0) {
      Calibrate(game, commands);
      return false;
    }
    // The answers are dropped: callers of Round judge by what the next start finds on disk.
    Kill(game, commands);
    return true;
  }

  std::string Trace() const { return fmt::format("{} with ZUB5_SUDDEN_DEATH_SEED={}", kind_, seed_); }

 private:
  // Waits until the program is ready for commands, so that the time counts only the work.
  static Clock::time_point Begin(Drive& game, const std::vector<std::string>& commands) {
    // Do waits for its answer, which cannot come before the program takes commands. The value
    // itself does not matter. The work is then sent without waiting, so that a kill can land among
    // commands still unanswered.
    game.Do("pref sudden_death_probe");
    const Clock::time_point start = Clock::now();
    for (const std::string& command : commands) game.Send(command);
    return start;
  }

  std::string kind_;
  // Declared before random_, because members are initialised in the order of their declaration and
  // random_ is built from it. Kept as well for the closing line and for Trace, since the generator
  // cannot give its seed back.
  unsigned seed_;
  std::mt19937 random_;
  Clock::duration length_{};
  int kills_ = 0;
  int midWork_ = 0;
};

// A start after a kill: it must come up without a failure.
void ExpectStarts(Drive& game, const std::string& step = "step 2") {
  game.Do(step);
  EXPECT_EQ(game.Do("status")["errors"].Dump(), "0") << game.Log();
}

// Compares the last part of the path alone, so a folder further up whose name contains the text
// does not make its files match. Folders that match are returned too. The given folder must exist,
// or the iterator throws.
std::vector<fs::path> FilesNamed(const fs::path& folder, std::string_view part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

TEST(SuddenDeath, SavingKeepsEveryValueThatWasReportedSaved) {
  test::TempDir folder;
  const fs::path data = folder / "data";
  // Values of the player's state, which every whole-state save writes again.
  std::map<std::string, std::set<std::string>> expected;
  {
    // Scoped so that this game has ended before the next one opens the folder.
    Drive game({.dataDir = data});
    for (const char* command : {"pref coin 4321", "pref songInfo_Count 1", R"(pref songInfo_key0 '"1148"')",
                                "pref songInfo_1148_HightScore 4321.5"}) {
      game.Do(command);
    }
    ExpectStarts(game);
    for (const char* key : {"coin", "songInfo_Count", "songInfo_key0", "songInfo_1148_HightScore"}) {
      // Read back from the game instead of copied from the commands, so that the sets hold the
      // values in the form in which later answers are dumped.
      expected[key] = {game.Do(fmt::format("pref {}", key))["value"].Dump()};
    }
  }

  Killer killer("saving");
  SCOPED_TRACE(killer.Trace());
  std::mt19937 random(Seed());
  const std::string text(20000, 'z');
  const auto work = [&](int round) {
    // An older version saves the whole state as it starts.
    std::vector<std::string> commands{R"(pref version '"older"')", "step 0.5"};
    for (int i = 0; i < 30; ++i) {
      // Of the 30 writes, those at 3, 10, 17 and 24 are long texts and the others go to ten small
      // keys. The number is unique across rounds, since i stays below 100: round 2 at 5 writes
      // 205. A value left from an earlier write can therefore be told apart.
      commands.push_back(i % 7 == 3 ? fmt::format("pref sd_text '\"{}{}\"'", text, round * 100 + i)
                                    : fmt::format("pref sd_{} {}", random() % 10, round * 100 + i));
    }
    return commands;
  };
  // Answered writes are on disk; those after them may be too.
  const auto note = [&](const std::vector<std::string>& commands, std::size_t answered) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const std::string_view command = commands[i];
      // The key starts after the five characters of "pref ". In "pref sd_4 205" the space is found
      // at 9, which gives the key sd_4 and the word 205. "step 0.5" has no second space, yields
      // "0.5" as its key and is skipped, as is the version.
      const std::size_t space = command.find(' ', 5);
      const std::string key(command.substr(5, space - 5));
      if (!key.starts_with("sd_")) continue;
      const std::string_view word = command.substr(space + 1);
      // A text arrives inside single and double quotes, two characters at either end. They are cut
      // off, and Dump puts JSON quotes back to match the game's answer.
      const std::string value =
          key == "sd_text" ? Json(std::string(word.substr(2, word.size() - 4))).Dump() : std::string(word);
      // An answered write leaves a single permitted value, while an unanswered one adds to those
      // permitted. With 105 stored, an answered 205 and an unanswered 212 leave 205 and 212.
      if (i < answered) {
        expected[key] = {value};
      } else {
        // A key that this write would make may still be missing.
        expected.try_emplace(key, std::set<std::string>{"null"}).first->second.insert(value);
      }
    }
  };
  {
    const std::vector<std::string> commands = work(0);
    Drive game({.dataDir = data});
    killer.Calibrate(game, commands);
    note(commands, commands.size());
  }

  // Starts at 1 because round 0 was the timed run above, and all rounds go on with the same data
  // folder.
  for (int round = 1; round <= KillsOfEachKind(); ++round) {
    const std::vector<std::string> commands = work(round);
    Drive game({.dataDir = data});
    note(commands, killer.Kill(game, commands).answers.size());

    Drive next({.dataDir = data});
    ExpectStarts(next);
    for (auto& [key, values] : expected) {
      const std::string value = next.Do("pref " + key)["value"].Dump();
      EXPECT_TRUE(values.contains(value)) << key << " is " << value.substr(0, 40) << " after round " << round;
      // From here on the value that was found is the only right one. A write that was lost in this
      // kill must not turn up in a later round.
      values = {value};
    }
    EXPECT_EQ(next.Finish(), 0) << next.Log();
    EXPECT_TRUE(FilesNamed(data, ".damaged").empty()) << "round " << round;
    if (testing::Test::HasFailure()) break;
  }
}

TEST(SuddenDeath, MigratingLosesNothingOfTheOldSave) {
  const std::string oldSave = engine::ToBase64(engine::Gzip(
      R"({"version": "0.9", "coin": 321, "musicSwitch": false, "songInfo": {"1085": {"isPlay": true}},
          "StorySongitem": {"1085": {"HightScore": 4500}}})"));
  Killer killer("migrating");
  SCOPED_TRACE(killer.Trace());
  const std::vector<std::string> commands{"step 1"};
  // Round 0 only times the work, hence one pass more than there are kills. Each pass gets a folder
  // of its own, because a finished migration removes the old save and leaves nothing to repeat.
  for (int round = 0; round <= KillsOfEachKind(); ++round) {
    test::TempDir folder;
    const fs::path data = folder / "data";
    folder.Write("data/SavaData/data.json", oldSave);
    if (!killer.Round(round, data, commands)) continue;
    Drive next({.dataDir = data});
    ExpectStarts(next);
    EXPECT_EQ(next.Do("pref coin")["value"].Dump(), "321") << "round " << round;
    EXPECT_EQ(next.Do("pref musicSwitch")["value"].Dump(), "0");
    EXPECT_EQ(next.Do("pref songInfo_1085_HightScore")["value"].Number(), 4500);
    EXPECT_EQ(next.Finish(), 0) << next.Log();
    // The old save may go once its values are in the new state, and the checks above have just
    // found them there.
    EXPECT_FALSE(exists(data / "SavaData/data.json"));
    EXPECT_TRUE(FilesNamed(data, ".unreadable").empty());
    EXPECT_TRUE(FilesNamed(data, ".damaged").empty());
    if (testing::Test::HasFailure()) break;
  }
}

TEST(SuddenDeath, RestoringKeepsTheCloudCopyAndBringsItBack) {
  test::TempDir first;
  {
    Drive game({.dataDir = first / "data"});
    for (const char* command : {"pref coin 777", "pref songInfo_Count 1", R"(pref songInfo_key0 '"1148"')",
                                "pref songInfo_1148_HightScore 4321.5", "step 3"}) {
      game.Do(command);
    }
  }
  // The service keeps its files beside the data folder, not in it, so they can be copied without
  // the local state.
  const fs::path cloud = first / "zub5-games-service";
  const auto copyCoins = [](const fs::path& games) {
    // The JSON starts after the first line. Without a line break find gives npos, and adding 1
    // wraps to 0, so the whole text is parsed.
    const std::string text = engine::ReadFile(games / "local-player/ZUB5_save_Prefsfile");
    return Json::Parse(text.substr(text.find('\n') + 1), "the cloud copy")["coin"];
  };
  // Without a cloud copy the rounds below would have nothing to restore.
  ASSERT_EQ(copyCoins(cloud).Dump(), "777");

  Killer killer("restoring");
  SCOPED_TRACE(killer.Trace());
  const std::vector<std::string> commands{"step 3"};
  for (int round = 0; round <= KillsOfEachKind(); ++round) {
    test::TempDir folder;
    const fs::path data = folder / "data";
    // Only the cloud copy is put in place. The game starts without local data, and the coins can
    // come from nowhere else.
    copy(cloud, folder / "zub5-games-service", fs::copy_options::recursive);
    if (!killer.Round(round, data, commands)) continue;
    Drive next({.dataDir = data});
    ExpectStarts(next, "step 3");
    EXPECT_EQ(next.Do("pref coin")["value"].Dump(), "777") << "round " << round;
    EXPECT_EQ(next.Do("pref songInfo_1148_HightScore")["value"].Number(), 4321.5);
    EXPECT_EQ(next.Finish(), 0) << next.Log();
    // A start that was cut short must not have replaced the cloud copy with its own, still empty
    // state.
    EXPECT_EQ(copyCoins(folder / "zub5-games-service").Dump(), "777");
    if (testing::Test::HasFailure()) break;
  }
}

TEST(SuddenDeath, DownloadingKeepsWhatWasDownloadedAndFinishesTheRest) {
  std::map<std::string, fs::path> served;
  for (const auto& entry : fs::recursive_directory_iterator(test::ProgramPath("server"))) {
    if (entry.is_regular_file()) served[entry.path().filename().string()] = entry.path();
  }
  const auto expectWhole = [&](const fs::path& bundles) {
    // A partly written or temporary file fails here, either by its name or by its content.
    for (const auto& entry : fs::directory_iterator(bundles)) {
      const std::string name = entry.path().filename().string();
      ASSERT_TRUE(served.contains(name)) << name;
      // Compared inside EXPECT_TRUE so that a difference prints the name and not the bytes of two
      // whole bundles.
      EXPECT_TRUE(engine::ReadFile(entry.path()) == engine::ReadFile(served[name])) << name;
    }
  };

  test::TempDir folder;
  const fs::path data = folder / "data";
  const fs::path bundles = data / "abBundle2";
  {
    Drive game({.dataDir = data});
    game.Do("song 1088");
  }
  const std::vector<std::string> commands{"song 1107"};
  // The folder is shared by all rounds, so the second song's bundles are removed to give each
  // round something to download, while the first song's stay. Removing a file that a kill kept
  // from arriving is no error.
  const auto forgetSecondSong = [&] {
    for (const char* name : {"scene15_tock", "scene15_pendulum_music"}) fs::remove(bundles / name);
  };

  Killer killer("downloading");
  SCOPED_TRACE(killer.Trace());
  for (int round = 0; round <= KillsOfEachKind(); ++round) {
    forgetSecondSong();
    if (!killer.Round(round, data, commands)) continue;
    Drive next({.dataDir = data});
    // Asks again for the song whose download was cut, and this time lets it finish.
    next.Do("song 1107");
    EXPECT_EQ(next.Do("status")["errors"].Dump(), "0") << next.Log();
    EXPECT_EQ(next.Finish(), 0) << next.Log();
    EXPECT_TRUE(exists(bundles / "scene5_stilts") && exists(bundles / "scene5_oolong_music"));
    EXPECT_TRUE(exists(bundles / "scene15_tock") && exists(bundles / "scene15_pendulum_music"));
    expectWhole(bundles);
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
