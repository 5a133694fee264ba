/*
 * Plays songs in a running game through text commands and checks what the game reports afterwards.
 * The parameterised test starts a song, reads its chart, steps past the last player note and
 * compares the counters in the status with what the chart predicts. The other two tests cover a
 * song without a press and songs whose resources are broken. The counters are read before the
 * song's scene goes away, the pay and the stored score after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Drive.h"
#include "support/Paths.h"

namespace {

using engine::Json;
using test::Drive;

constexpr int kMainScene = 2;

struct PlayerNotes {
  int count = 0;
  double endSeconds = 0;
};

// With no player note both fields stay 0, which the caller's check of the count catches.
PlayerNotes ReadPlayerNotes(Drive& game) {
  PlayerNotes notes;
  const Json chart = game.Do("chart");
  for (const Json& note : chart["notes"].Items()) {
    if (!note["Note_Who"].Bool()) continue;
    ++notes.count;
    // Overwritten by each player note, so what remains is the end of the last one in chart order.
    // The chart counts in milliseconds: a reach of 61000 continued for 500 gives 61.5.
    notes.endSeconds = (note["Note_Reach"].Number() + note["Note_Continued"].Number()) / 1000;
  }
  return notes;
}

struct Play {
  const char* name;
  int song;
  int fps;
  int lateMs;
  int calibration;
  // True in the rows where lateMs equals calibration. In the one row where they differ, 100
  // against 0, the notes are expected as cool instead.
  bool perfect;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

struct WholeSong : testing::TestWithParam<Play> {};

TEST_P(WholeSong, IsJudgedScoredAndPaid) {
  const Play play = GetParam();
  Drive game({.flags = {"--fps", std::to_string(play.fps)}});
  game.Do(fmt::format("pref caliBrateValue {}", play.calibration));
  game.Do(fmt::format("song {}", play.song));
  game.Do(fmt::format("autoplay {}", play.lateMs));
  const PlayerNotes notes = ReadPlayerNotes(game);
  // With no notes the expected counters would all be 0 and would prove nothing.
  ASSERT_GT(notes.count, 30);
  game.Do(fmt::format("step {}", notes.endSeconds + 0.5));

  // 40 notes make 8000 when perfect and 4000 otherwise.
  const int score = notes.count * (play.perfect ? 200 : 100);
  const Json status = game.Do("status");
  EXPECT_EQ(status["perfect"].Int(), play.perfect ? notes.count : 0);
  EXPECT_EQ(status["cool"].Int(), play.perfect ? 0 : notes.count);
  EXPECT_EQ(status["miss"].Int(), 0);
  EXPECT_EQ(status["ghost"].Int(), 0);
  EXPECT_EQ(status["combo"].Int(), notes.count);
  EXPECT_EQ(status["score"].Int(), score);

  game.Do("gone Lanes 10");
  EXPECT_EQ(game.Do("status")["scene"].Int(), kMainScene);
  // The same 20 is due in every row, whatever the grade.
  EXPECT_EQ(game.Do("pref coin")["value"].Int(), 20);
  EXPECT_EQ(game.Do(fmt::format("pref songInfo_{}_HightScore", play.song))["value"].Number(), score);
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
}

INSTANTIATE_TEST_SUITE_P(Autoplay, WholeSong,
                         testing::Values(Play{"OnTime", 1085, 120, 0, 0, true},
                                         Play{"At60Frames", 1085, 60, 0, 0, true},
                                         Play{"At30Frames", 1085, 30, 0, 0, true},
                                         Play{"Late", 1085, 120, 100, 0, false},
                                         Play{"LateButCalibrated", 1085, 120, 100, 100, true},
                                         Play{"SecondSongCalibratedEarliest", 1086, 60, -200, -200, true},
                                         Play{"ThirdSongCalibratedLatest", 1087, 60, 200, 200, true}));

TEST(Song, WithoutAPressEndsInTheReviveDialog) {
  Drive game;
  game.Do("song 1085");
  game.Do("until UICanvas/RevivePanel 40");
  const Json status = game.Do("status");
  EXPECT_EQ(status["song"], "1085");
  EXPECT_EQ(status["panels"], Json(Json::Array{"RevivePanel"}));
  EXPECT_EQ(status["health"].Number(), 0);
  EXPECT_EQ(status["score"].Int(), 0);
  EXPECT_GT(status["miss"].Int(), 0);
  EXPECT_EQ(status["errors"].Int(), 0) << game.Log();
}

TEST(Song, ThatCannotBeLoadedLeadsToTheMainSceneAndPaysNothing) {
  test::TempDir resources;
  copy(test::ProgramPath("resources"), resources.Path(), std::filesystem::copy_options::recursive);
  // Three different kinds of damage: a chart cut off after its first brace, music that is not
  // audio, and a missing scene file. They are done to a copy, so the program's own resources stay
  // whole.
  resources.Write("Songs/lanternlight/lanternlight-hard.json", "{");
  resources.Write("Songs/sidestep/Inst.ogg", "no sound");
  remove(resources / "Prefab/Scene/scene4_pinch.json");

  Drive game({.flags = {"--resources", resources.Path()}});
  for (const int song : {1085, 1086, 1087}) {
    // The refusal is the expected answer here, so the test asks with Try and looks at ok itself.
    EXPECT_FALSE(game.Try(fmt::format("song {}", song))["ok"].Bool());
    game.Do("until UICanvas/TipPanel 1");
    game.Do("step 5");
    EXPECT_THAT(game.Log(), testing::HasSubstr(fmt::format("Song {} cannot be loaded", song)));
    EXPECT_EQ(game.Do("status")["scene"].Int(), kMainScene);
    EXPECT_EQ(game.Do("pref coin")["value"].Int(), 0);
  }
  // After three failed loads the same game must still start another song, with an error count of
  // 0.
  game.Do("song 1001");
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
}

}  // namespace
