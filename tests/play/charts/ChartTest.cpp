/*
 * Tests how ReadChart turns a chart file into an ordered list of notes, with the song's id, tag
 * and difficulty choosing among several readings of the same rows. Notes() boils a chart down to a
 * short text, so one string compares side, lane, time, hold and the chosen marks. The ids in the
 * cases therefore matter: they pick the reading under test.
 */
#include "play/charts/Chart.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <span>

#include "engine/core/Error.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

SongData Row(int id, std::string tag = "", std::string difficulty = "") {
  SongData row;
  row.SongID = std::to_string(id);
  row.tag = std::move(tag);
  row.Difficulty = std::move(difficulty);
  return row;
}

Json Sections(std::string_view sections) {
  return Json::Parse(
      fmt::format(R"({{"song": {{"song": "T", "speed": "2.5", "bpm": 150, "notes": [{}]}}}})", sections),
      "chart.json");
}

using Mark = std::pair<char, bool NoteData::*>;
// A letter goes with a pointer to its flag, so one loop in Notes() can print either set of marks.
constexpr Mark kKinds[] = {{'a', &NoteData::Note_Altanmi},
                           {'t', &NoteData::Note_Altanmi_Togethe},
                           {'g', &NoteData::SceondBfNote},
                           {'x', &NoteData::ShadowNote},
                           {'v', &NoteData::Note_Overlap}};
constexpr Mark kRounds[] = {
    {'e', &NoteData::End_Note}, {'f', &NoteData::IsFirstRound}, {'s', &NoteData::IsSelfRound}};

// "P1@500+400a" is the player's hold on lane 1, followed by the letters of its marks.
std::string Notes(const Chart& chart, std::span<const Mark> marks = kKinds) {
  std::vector<std::string> words;
  for (const NoteData& note : chart.record.SongDic) {
    // Index must be the place in the final list, after dropped rows are gone, so calls to Notes()
    // check this too.
    EXPECT_EQ(note.Index, std::ssize(words));
    std::string word = fmt::format("{}{}@{}", note.Note_Who ? 'P' : 'O', note.Note_Type, note.Note_Reach);
    if (note.Note_Continued != 0) word += fmt::format("+{}", note.Note_Continued);
    for (const auto& [letter, flag] : marks) {
      if (note.*flag) word += letter;
    }
    words.push_back(word);
  }
  return fmt::format("{}", fmt::join(words, " "));
}

TEST(Chart, EachSongGetsItsReaderInBothModes) {
  const Json file = Sections(R"(
    {"mustHitSection": true, "sectionNotes": [[0, 0, 0], [500, 5, 400], [500, 1, 100], [600, 2, 0, "poison"]]},
    {"sectionNotes": []},
    {"mustHitSection": false, "sectionNotes": [[500.0, 3, 0], [2000, 0, 0, "Axe Note"], [2100, 6, 150.5]]})");
  // The rows of a case share one result. For 1083 the owner of raw lanes 0 to 3 follows
  // mustHitSection; for 1226 it is the player throughout, for 1034 the opponent. Easy mode drops
  // one note in each case but the last: the one at 600, 100 after another of its side, or for 1034
  // and 1055 the lane 3 note that shares 500 with another of its side.
  const struct {
    std::vector<SongData> rows;
    std::string normal;
    std::string easy;
    float speed;
    bool modern;
  } cases[] = {
      {{Row(1083), Row(1085), Row(1248)},
       "P1@500 O1@500+400 P2@600x O0@2000 P2@2100+150.5",
       "P1@500 O1@500+400 O0@2000 P2@2100+150.5",
       2.5,
       true},
      {{Row(1226), Row(1247)},
       "P1@500 O1@500+400 P2@600 P0@2000x O2@2100+150.5",
       "P1@500 O1@500+400 P0@2000x O2@2100+150.5",
       2.5,
       true},
      {{Row(1249)},
       "P1@500 O1@500+400 P2@600x P0@2000 O2@2100+150.5",
       "P1@500 O1@500+400 P0@2000 O2@2100+150.5",
       2.5,
       true},
      {{Row(1028), Row(1213, "garcello")},
       "P0@0 P1@500 O1@500+400 P2@600 O0@2000 P2@2100+150.5",
       "P0@0 P1@500 O1@500+400 O0@2000 P2@2100+150.5",
       0,
       false},
      {{Row(1034, "garcello"), Row(1051, "", "-hard")},
       "O0@0 P1@500+400 O1@500 O3@500 O2@600 O0@2000 P2@2100+150.5",
       "O0@0 P1@500+400 O1@500 O2@600 O0@2000 P2@2100+150.5",
       2.5,
       false},
      {{Row(1055)},
       "P0@0 P1@500+100 P3@500 O1@500+400v P2@600 P0@2000 O2@2100+150.5",
       "P0@0 P1@500+100 O1@500+400v P2@600 P0@2000 O2@2100+150.5",
       0,
       false},
      {{Row(1051), Row(1082)}, "P0@100 P1@500 P2@600 O0@2000", "P0@100 P1@500 O0@2000", 0, false},
      {{Row(1001)}, "P0@100 P1@500 P2@600 O0@2000", "P0@100 P1@500 P2@600 O0@2000", 0, false},
  };
  for (const auto& expected : cases) {
    for (const SongData& row : expected.rows) {
      SCOPED_TRACE(row.SongID);
      const Chart chart = ReadChart(file, row);
      EXPECT_EQ(Notes(chart), expected.normal);
      EXPECT_EQ(Notes(ReadChart(file, row, {.easy = true})), expected.easy);
      EXPECT_EQ(chart.record.Speed, expected.speed);
      EXPECT_EQ(chart.record.SongBPM, expected.modern ? 150 : 0);
      // A wrong count ends the test here, so the next line cannot index past the end. For old
      // charts its first condition already skips the indexing.
      ASSERT_EQ(chart.sections.size(), expected.modern ? 3u : 0u);
      EXPECT_TRUE(!expected.modern || (chart.sections[1].isBpmNull && !chart.sections[2].isBpmNull));
    }
  }
}

TEST(Chart, KindsAndSectionFlags) {
  const Json file = Sections(R"(
    {"mustHitSection": true, "gfSection": false, "altAnim": null, "sectionNotes":
      [[1, 0, 0, "GF Sing"], [2, 4, 0, "GF Sing"], [3, 4, 0, "Alt Animation"]]},
    {"mustHitSection": true, "gfSection": true, "altAnim": false, "sectionNotes":
      [[4, 0, 150, "Alt Animation"], [5, 4, 0]]})");
  // 1100 takes GF Sing from the opponent's rows but gfSection for the player's. For 1169 altAnim
  // counts when it is present and not null, so even false marks O0@5 with an a. The hold of 150 is
  // dropped, while 150.5 in the test above is kept.
  const std::pair<int, std::string> cases[] = {
      {1100, "P0@1 O0@2g O0@3a P0@4g O0@5"},  {1126, "P0@1g O0@2g O0@3a P0@4 O0@5"},
      {1169, "P0@1 O0@2g O0@3 P0@4g O0@5a"},  {1192, "P0@1t O0@2t O0@3 P0@4g O0@5a"},
      {1249, "P0@1g O0@2g O0@3a P0@4a O0@5"}, {1028, "P0@1 O0@2 O0@3 P0@4 O0@5"},
  };
  for (const auto& [id, notes] : cases) EXPECT_EQ(Notes(ReadChart(file, Row(id))), notes) << id;
}

TEST(Chart, FourSingersShareTwoSides) {
  // Lanes from 8 up belong to two more singers: 9 is 8 + 1, the player's lane 1 marked g, and 13
  // is 12 + 1, the opponent's lane 1 marked a. They win over lanes 0 and 4 at the same time,
  // whichever row comes first. Lane 16 is dropped.
  const Json file = Sections(
      R"({"mustHitSection": false, "sectionNotes": [[1, 13, 0], [1, 0, 0], [1, 9, 0], [1, 4, 0], [2, 16, 0]]})");
  EXPECT_EQ(Notes(ReadChart(file, Row(1249))), "P1@1g O1@1a");
}

TEST(Chart, DuplicatesGoByTheWrittenTime) {
  // Here a side keeps one note per time, even across lanes, and times are compared as written. The
  // string 100000 and the number 1e5 match the first row and fall out; the string 100000.0 differs
  // and stays.
  const Json file = Sections(R"({"mustHitSection": true, "sectionNotes":
    [[100000, 0, 0], ["100000", 1, 0], [1e5, 1, 0], ["100000.0", 2, 0], [100000.0001, 3, 0]]})");
  EXPECT_EQ(Notes(ReadChart(file, Row(1100))), "P0@100000 P2@100000 P3@100000");
}

TEST(Chart, MarksPhrasesAndRounds) {
  const Json file = Sections(R"(
    {"mustHitSection": false, "sectionNotes": [[1010, 0, 0], [10, 0, 0], [1210, 0, 0], [-1, 0, 0]]},
    {"mustHitSection": true, "sectionNotes": [[2000, 0, 500], [2400, 0, 0], [4399, 0, 0], [6399, 0, 0]]},
    {"mustHitSection": false, "sectionNotes": [[5000, 0, 0], [6000, 0, 0], [9000, 0, 0], [-1, 0, 0]]})");
  EXPECT_EQ(Notes(ReadChart(file, Row(1100)), kRounds),
            "O0@10ef O0@1010f O0@1210ef P0@2000+500s P0@2400s P0@4399 O0@5000e O0@6000 P0@6399e O0@9000e");
  // Easy mode thins the notes and marks what is left: with 1210 gone, the end mark is on 1010.
  EXPECT_EQ(Notes(ReadChart(file, Row(1100), {.easy = true}), kRounds),
            "O0@10f O0@1010ef P0@2000+500 P0@4399 O0@5000 O0@6000e P0@6399e O0@9000e");
}

TEST(Chart, OldChartsEndATurnBeforeADroppedRow) {
  // The lane 4 rows give no notes here. 6000, followed by an empty section of the other side, gets
  // the end mark; 3000, followed by a section of its own side, does not.
  const Json file = Sections(R"(
    {"mustHitSection": true, "sectionNotes": [[3000, 0, 0], [3001, 4, 0]]},
    {"mustHitSection": true, "sectionNotes": [[6000, 0, 0], [6001, 4, 0]]},
    {"mustHitSection": false, "sectionNotes": []},
    {"mustHitSection": true, "sectionNotes": [[9000, 0, 0], [9001, 4, 0]]})");
  const Chart chart = ReadChart(file, Row(1002));
  EXPECT_EQ(Notes(chart, kRounds), "P0@3000 P0@6000e P0@9000");
  EXPECT_EQ(chart.record.SongDic.back().RoundNum, 3);
}

TEST(Chart, ReadsStrumLines) {
  // Times and holds are cut to whole numbers: 1234.9 becomes 1234 and 99.9 becomes 99. The
  // player's lane 3 note is dropped because lane 1 already has that time, and the gf line gives no
  // notes.
  const Json file = Json::Parse(R"({"song": "T", "events": [{"time": 5, "name": "Zoom", "params": [1.5]}],
    "strumLines": [
      {"characters": ["ot"], "notes": [{"id": 2, "time": 1234.2, "sLen": 0}]},
      {"notes": []},
      {"characters": ["gf"], "notes": [{"id": 0, "time": 1, "sLen": 0}]},
      {"characters": ["bf"], "notes": [{"id": 1, "time": 1234.9, "sLen": 99.9}, {"id": 3, "time": 1234.9, "sLen": 0},
                                       {"id": 0, "time": 1300, "sLen": 0}]}]})",
                                "chart.json");
  const Chart chart = ReadChart(file, Row(1213));
  EXPECT_EQ(Notes(chart), "P1@1234+99 O2@1234 P0@1300");
  EXPECT_EQ(Notes(ReadChart(file, Row(1237), {.easy = true})), "P1@1234+99 O2@1234");
  // The file gives no bpm, so this is the default.
  EXPECT_EQ(chart.record.SongBPM, 120);
  EXPECT_EQ(chart.record.SongDic[2].RoundNum, 2);
  EXPECT_EQ(chart.record.SongDic[2].scene_Belong, "bf");
}

TEST(Chart, AFaultNamesTheFileAndThePlace) {
  for (const char* row :
       {"[1, 0]", "[1, 0.5, 0]", R"(["soon", 0, 0])", "[1e99, 0, 0]", "[1, null, 0]", "7"}) {
    const Json file = Sections(fmt::format("{{\"mustHitSection\": true, \"sectionNotes\": [\n{}]}}", row));
    EXPECT_THAT([&] { ReadChart(file, Row(1100)); }, ThrowsMessage<Error>(HasSubstr("chart.json:2:"))) << row;
  }
  EXPECT_THROW(ReadChart(Json::Parse("[]", "chart.json"), Row(1100)), Error);
}

}  // namespace
