/*
 * Turns scores made in code into charts and checks lanes, times, layouts, limits and output paths.
 * Sing appends one phrase to a score, Duet puts four phrases together into a score that breaks no
 * rule, and the tests add to it or spoil it before they call MakeChart. The song's id chooses the
 * layout and some of the limits, so the ids in the tables matter.
 */
#include "content/songs/Charts.h"

#include <gmock/gmock.h>

#include "content/songs/ChartNotes.h"
#include "engine/core/Error.h"
#include "play/charts/Chart.h"

namespace content {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Score::Singer kPlayer{.player = true};
constexpr Score::Singer kOpponent{};

// The text in more goes in after the last member, so it must begin with a comma unless it is
// empty.
Song SongWith(int id, std::string_view more = "") {
  const std::string text =
      fmt::format(R"({{"song": {{"id": "{}", "scene": "s", "player2": "p", "tag": "t" {}}}}})", id, more);
  return Song("songs/tune", Json::Parse(text, "score.json"));
}

// One phrase, at two beats a second.
void Sing(Score& score, Score::Singer singer, double beat, const std::vector<int>& degrees,
          double beats = 1) {
  // The number of notes so far serves as the phrase's number. It differs from call to call as long
  // as each call adds at least one note.
  const int phrase = static_cast<int>(score.sung.size());
  for (const int degree : degrees) {
    Score::SungNote& note = score.sung.emplace_back();
    static_cast<Score::Singer&>(note) = singer;
    // Two beats make a second, so beat 7 is at 3.5 s.
    note.time = beat / 2;
    note.length = beats / 2;
    note.beat = beat;
    note.beats = beats;
    note.degree = degree;
    note.phrase = phrase;
    note.place = "score.json:7:3";
    beat += beats;
  }
}

Score Duet() {
  Score score;
  // A song lasts 3 s longer than its beats: 120 beats give 60 + 3 = 63 s, just inside the range of
  // 60 to 90 s.
  score.beats = 120;
  Sing(score, kOpponent, 4, {0, 2, 4});
  Sing(score, kPlayer, 7, {0, 2, 4});
  Sing(score, kOpponent, 12, {1}, 3);
  Sing(score, kPlayer, 12, {5}, 3);
  return score;
}

std::vector<int> Lanes(const std::vector<int>& melody) {
  Score score;
  Sing(score, kPlayer, 4, melody);
  std::vector<int> lanes;
  for (const ChartNote& note : NotesOf(score)) lanes.push_back(note.lane);
  return lanes;
}

TEST(Charts, LanesFollowTheMelody) {
  // The four different degrees take the four lanes in order of pitch, and a repeated degree stays
  // in its lane.
  EXPECT_THAT(Lanes({0, 4, 4, 2, 7}), ElementsAre(0, 2, 2, 1, 3));
  // Six rising degrees do not fit in four lanes, so the line steps back to lane 2 after lane 3 and
  // climbs again.
  EXPECT_THAT(Lanes({0, 1, 2, 3, 4, 5}), ElementsAre(0, 1, 2, 3, 2, 3));
}

TEST(Charts, TheAnswerHasTheCallsLanesAndLongNotesAreHolds) {
  const Song song = SongWith(1100);
  const std::vector<NoteData> notes = ReadChart(MakeChart(song, Duet()).chart, song.row).record.SongDic;
  ASSERT_EQ(notes.size(), 8u);
  // Notes 0 to 2 are the opponent's call and 3 to 5 the player's answer on the same degrees.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(notes[i].Note_Type, notes[i + 3].Note_Type);
  // Beat 7 is at 3.5 s, written as 3500 ms.
  EXPECT_EQ(notes[3].Note_Reach, 3500);
  EXPECT_EQ(notes[3].Note_Continued, 0);
  // Three beats last 1500 ms, of which the hold keeps 1250. A note of one beat, 500 ms, is no hold
  // and gets 0.
  EXPECT_EQ(notes[6].Note_Continued, 1250);
}

// Making a chart reads it back, so it is enough that each layout can be made.
TEST(Charts, EveryLayoutReadsBack) {
  const struct {
    int id;
    const char* more;
    bool hasKinds;
    bool hasEventsFile;
  } cases[] = {{1002, "", false, true}, {1028, "", false, true},
               {1033, "", false, true}, {1034, "", false, true},
               {1055, "", false, true}, {1085, R"(, "events": "sections")", true, true},
               {1144, "", true, false}, {1152, R"(, "events": "chart")", true, false},
               {1169, "", true, true},  {1172, R"(, "events": "chart")", true, false},
               {1192, "", true, false}, {1213, "", false, false},
               {1226, "", true, true},  {1249, "", true, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    Score score = Duet();
    // Layout 1213 is the only one here that is not given an alternate note.
    if (test.id != 1213) Sing(score, {.alternate = true}, 16, {3});
    Sing(score, kOpponent, 17, {3});
    if (test.hasKinds) {
      // These notes go only to layouts that can tell them apart; for others MakeChart throws, as
      // the case of 1002 in the next test shows.
      Sing(score, {.player = true, .second = true}, 18, {3});
      Sing(score, {.player = true, .shadow = true}, 19, {3});
    }
    score.events = {{2, "3", "sky", "beats=4 playerBF=fox", ""}, {2, "4", "", "", ""}, {9, "5", "", "", ""}};
    EXPECT_EQ(!MakeChart(SongWith(test.id, test.more), score).events.IsNull(), test.hasEventsFile);
  }
}

TEST(Charts, ABrokenRuleNamesItsPlace) {
  // The numbers follow from Duet. Bars have four beats, so the note at beat 4 is in bar 2 and the
  // one at beat 16 in bar 5. A note of two beats at 119 ends at 60.5 s of 63, which leaves 2.5 s.
  // Duet has 4 opponent notes, and 57 more make 61.
  const struct {
    int id;
    void (*spoil)(Score&);
    const char* message;
  } cases[] = {
      {1100, [](Score& score) { score.beats = 40; }, "score.json:1:17: the song lasts 23.0 s"},
      {1100, [](Score& score) { score.beats = 180; }, "the song lasts 93.0 s, not 60 to 90"},
      {1039, [](Score& score) { score.beats = 200; }, "the song lasts 103.0 s, not 60 to 100"},
      {1100, [](Score& score) { score.sung[0].time = 0; }, "score.json:7:3: in bar 2, a note is at time 0"},
      {1100, [](Score& score) { Sing(score, kPlayer, 12, {1}); }, "two notes at the same time"},
      {1100, [](Score& score) { Sing(score, kPlayer, 119, {1}, 2); }, "less than 3 s"},
      {1100, [](Score& score) { Sing(score, kOpponent, 16, std::vector(100, 1)); }, "drain the last health"},
      {1085, [](Score& score) { Sing(score, kOpponent, 16, std::vector(57, 1)); }, "61 opponent notes"},
      {1002, [](Score& score) { Sing(score, {.shadow = true}, 16, {1}); },
       "in bar 5, there is a kind of note"},
  };
  for (const auto& test : cases) {
    // A fresh duet for each case keeps the broken rules apart.
    Score score = Duet();
    test.spoil(score);
    EXPECT_THAT([&] { MakeChart(SongWith(test.id), score); }, ThrowsMessage<Error>(HasSubstr(test.message)));
  }
  // Here the song's own constructor throws, before there is any chart.
  EXPECT_THROW(SongWith(1100, R"(, "speed": 4.5)"), Error);
}

// The stage of song 1039 ends its show 90 s in, so that song alone may go on for longer.
TEST(Charts, OnlyTheSongWithALateShowMayLastPast90Seconds) {
  Score score = Duet();
  // This lasts 190 / 2 + 3 = 98 s, over the usual 90 but under the 100 that song 1039 is allowed.
  score.beats = 190;
  EXPECT_NO_THROW(MakeChart(SongWith(1039), score));
  EXPECT_THROW(MakeChart(SongWith(1040), score), Error);
}

TEST(Charts, FilesGoWhereTheGameLooksForThem) {
  EXPECT_EQ(SongWith(1085).Output("x"), "resources/Songs/tune/x");
  // Ids 1240 and 1241 are neighbours on either side of a change of folder, so the two lines pin
  // where it happens.
  EXPECT_EQ(SongWith(1240).Output("x"), "bundles/ZUB/ZUB5/s_tune_music.bundle/x");
  EXPECT_EQ(SongWith(1241).Output("x"), "bundles/ZUBS/ZUB1/V1.1.7/s_tune_music.bundle/x");
}

}  // namespace
}  // namespace content
