/*
 * Tests the reading of the game's lists and of a song's chart and stage events. The fixture writes
 * small JSON files into the test world's resources, or packs them into a bundle for a downloadable
 * song, then runs the reader and looks at the tables it fills. Some of these are shared state,
 * reached through DataManager and SaveData::Instance(), so saved values must be set before the
 * lists are read.
 */
#include "play/catalogue/JsonSong.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/Bundle.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "play/catalogue/Lists.h"
#include "support/TestWorld.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The -1 rows are events written among the notes. Inline has two values; Short has only one, and
// turns up in no expected result. The two sung notes are 100 apart, and easy mode keeps one of
// them.
constexpr char kChart[] = R"({"song": {"song": "T", "speed": 1, "bpm": 100,
  "events": [[10, [["Own", 1, "b"], ["Too", "", 2.5]]], [20, []]],
  "notes": [{"mustHitSection": true, "sectionNotes":
    [[100, 0, 0], [200, 0, 0], [30, -1, "Inline", "a", "b"], [40, -1, "Short", "a"]]}]}})";
constexpr char kOldChart[] = R"({"song": {"song": "T", "speed": 1, "bpm": 100, "notes": []}})";
constexpr char kStrumChart[] = R"({"song": "T", "strumLines": [], "events": []})";
constexpr char kSectionEvents[] = R"({"song": {"notes": [{"sectionNotes": [[50, 7, "File", "a", "b"]]}]}})";
// The first endTime is an empty string, which is read as 0, so Start() prints no end for it.
constexpr char kLegacyEvents[] = R"([
  {"startTime": 81800, "endTime": "", "eventType": 1, "playerEnemy": "", "playerBF": "", "playerGF": "", "assetsName": "A"},
  {"startTime": 81801, "endTime": "90000", "eventType": 2, "playerEnemy": "", "playerBF": "", "playerGF": "",
   "assetsName": "B"}])";

std::string CatalogueRow(int id, std::string_view tag) {
  return fmt::format(
      R"({{"id": {}, "scene": "scene1", "player2": "Dad", "player1": "BF", "song": "Tune", "bfSkin": "1",
    "gfSkin": 0, "difficulty": "Easy", "tag": "{}", "unlockType": "free", "coin": 5}})",
      id, tag);
}

class JsonSongTest : public testing::Test {
 protected:
  JsonSongTest() { game.world.Provide(std::make_shared<Preferences>(data.Path() / "prefs")); }

  void Ship(const std::string& path, std::string_view text) { game.resources.Write(path + ".json", text); }

  void ShipLists() {
    Ship("GameData/SongList", fmt::format("[{},{},{},{}]", CatalogueRow(1001, "a"), CatalogueRow(1200, "a"),
                                          CatalogueRow(1085, "b"), CatalogueRow(1087, "a")));
    // Week 2 has no songs and the others have two, which shows what an empty week does to the
    // numbering.
    for (int week = 1; week <= kWeeks; ++week) {
      Ship(fmt::format("GameData/Week/week{}", week),
           fmt::format(R"({{"songs": [{}], "storyName": "S", "weekName": "W", "startUnlocked": true,
             "hideStoryMode": false, "hideFreeplay": false, "weekBefore": 0}})",
                       week == 2 ? "" : R"(["One", "dad", [1]], ["Two", "mom"])"));
    }
    Ship("GameData/Skin",
         R"([{"id": 0, "name": "a", "text": "t", "type": 1}, {"id": 0, "name": "b", "text": "t", "type": 3},
                              {"id": 0, "name": "c", "text": "t", "type": 4}])");
  }

  // Starts a downloadable song, and tells its stage events.
  std::string Start(int id, const char* chart, const char* events = nullptr, const char* tag = "") {
    SongData row = ReadCatalogue(Json::Parse("[" + CatalogueRow(id, tag) + "]", "list")).front();
    row.SongScene = "scene37";
    std::vector<BundleEntry> files{{"tune-easy.json", chart}};
    if (events) files.push_back({"events.json", events});
    WriteBundle(data.Path() / "music", files);
    DataManager::ABDic_music[row.MusicKey()] = Bundle::Open(data.Path() / "music");
    reader.Jsonsong(row);

    // No entry at all is told apart from an entry with an empty list, which gives an empty string.
    if (!reader.eventdatadic.contains(row.SongID)) return "none";
    std::string text;
    for (const SongData& event : reader.eventdatadic[row.SongID]) {
      text +=
          fmt::format("{}@{}({},{})", event.assetsName, event.startTime, event.thingname, event.targetname);
      if (event.endTime != 0) text += fmt::format("-{}", event.endTime);
      // The two fields are added, so a kind held in either one shows: a section row on lane 7
      // gives #7.
      if (event.doubttype + event.eventtype != 0)
        text += fmt::format("#{}", event.doubttype + event.eventtype);
      text += ";";
    }
    return text;
  }

  test::TempDir data;
  test::TestWorld game;
  // Declared after game, whose world must exist before an object can be created in it.
  JsonSong& reader = Object::Create("JsonSong").Add<JsonSong>();
};

TEST_F(JsonSongTest, ListsFillTheTablesAndOnlyTheGapsOfTheSavedState) {
  ShipLists();
  SaveData& save = SaveData::Instance();
  // Values already in the save data must survive the read; the preferences below may only fill
  // what is missing.
  save.songInfo["1200"].isPlay = true;
  save.StorySongitem["1086"].HightScore = 7;
  PlayerPrefsProxy::SetFloat("songInfo_1200_HightScore", 900);
  PlayerPrefsProxy::SetInt("story_map_12_ison", 2);
  PlayerPrefsProxy::SetInt("Skin_PET_0_isad", 1);
  Catalogue::current->ReadLists();

  auto& songs = DataManager::SongDataList;
  EXPECT_EQ(songs.at(1001)->SongJsonName, "tune-easy");
  // 1001 is in the table by id but not in this list or its series, and the rest keep the order of
  // the file.
  EXPECT_THAT(DataManager::SongList, ElementsAre(songs[1200], songs[1085], songs[1087]));
  EXPECT_THAT(DataManager::SeriesSongDict["a"], ElementsAre(songs[1200], songs[1087]));
  EXPECT_THAT(reader.WeekData.at("week12").otname, ElementsAre("dad", "mom"));
  EXPECT_TRUE(reader.storysongitem.at(2).empty());
  // Ids run on across the weeks: 1085 and 1086 in week 1, none in week 2, then 1087 and 1088 in
  // week 3.
  EXPECT_EQ(reader.storysongitem.at(3).at(1).songid, 1088);

  EXPECT_TRUE(save.songInfo.at("1200").isPlay);
  EXPECT_TRUE(save.StorySongitem.at("1085").Islock);
  EXPECT_FALSE(save.StorySongitem.at("1087").Islock);
  EXPECT_EQ(save.StorySongitem.at("1086").HightScore, 7);
  // No story entry was saved for 1200, so its score comes from the preference, while 1086 keeps
  // its saved 7.
  EXPECT_EQ(save.StorySongitem.at("1200").HightScore, 900);
  EXPECT_EQ(save.StoryMapDic.at(12).currmaplevel, 2);
  EXPECT_EQ(reader.BfSkinDic.at(0).name, "a");
  EXPECT_TRUE(reader.GfSkinDic.empty());
  EXPECT_TRUE(reader.PetSkinDic.at(0).isAD);
}

TEST_F(JsonSongTest, AMalformedListNamesFileAndRow) {
  ShipLists();
  // The second row either repeats an id or lacks its fields. The row number in the message counts
  // from 1.
  for (const std::string& second : {CatalogueRow(1001, "b"), std::string(R"({"id": 7})")}) {
    Ship("GameData/SongList", fmt::format("[{},{}]", CatalogueRow(1001, "a"), second));
    EXPECT_THAT([&] { reader.ReadLists(); },
                ThrowsMessage<Error>(AllOf(HasSubstr("SongList.json"), HasSubstr("row 2"))));
  }
}

TEST_F(JsonSongTest, EachSongTakesItsEventsFromTheRightLayout) {
  const std::string own = "Own@10(1,b);Too@10(,2.5);";
  const std::string file = "File@50(a,b)#7;";
  // The song id decides where events come from. With the same chart, 1100 gets no list, 1171 an
  // empty one and 1172 the rows among its notes; given a separate file, 1173 reads it, while 1191
  // keeps to the chart's own list.
  EXPECT_EQ(Start(1100, kChart), "none");
  EXPECT_EQ(Start(1171, kChart), "");
  EXPECT_EQ(Start(1172, kChart), "Inline@30(a,b);");
  EXPECT_EQ(Start(1226, kChart), "Inline@30(a,b);");
  EXPECT_EQ(Start(1173, kChart, kSectionEvents), file);
  EXPECT_EQ(Start(1101, kChart, R"({"song": {"events": [[1, [["List", "a", "b"]]]]}})"), "List@1(a,b);");
  EXPECT_EQ(Start(1191, kChart, kSectionEvents), own);
  EXPECT_EQ(Start(1152, kChart), own);
  EXPECT_EQ(Start(1213, kStrumChart, kSectionEvents), file);
  EXPECT_EQ(
      Start(1214,
            R"({"song": "T", "strumLines": [], "events": [{"time": 5, "name": "Zoom", "params": [1.5]}]})",
            kSectionEvents),
      "Zoom@5(1.5,);");
  EXPECT_EQ(Start(1033, kOldChart, kLegacyEvents), "A@81800(,)#1;B@81801(,)-90000#2;");
  // For this song A moves by 4500, from 81800 to 86300, while B's start and end move by 4000, to
  // 85801 and 94000.
  EXPECT_EQ(Start(1063, kOldChart, kLegacyEvents, "garcello"), "A@86300(,)#1;B@85801(,)-94000#2;");
  // A second start keeps the first list.
  EXPECT_EQ(Start(1172, kChart, kSectionEvents), "Inline@30(a,b);");
}

TEST_F(JsonSongTest, ABuiltInSongIsReadAfreshInItsSavedMode) {
  ShipLists();
  reader.ReadLists();
  const SongData& song = *DataManager::SongDataList.at(1085);
  // No chart has been written yet, so the error must name the file that was sought.
  EXPECT_THAT([&] { reader.Jsonsong(song); }, ThrowsMessage<Error>(HasSubstr("tune-easy")));

  Ship("Songs/tune/tune-easy", kChart);
  Ship("Songs/tune/events", kSectionEvents);
  reader.Jsonsong(song);
  EXPECT_EQ(DataManager::SongMainDic.at("tune-easy")->SongDic.size(), 2u);
  SaveData::Instance().StorySongitem.at("1085").Free_Easy = true;
  reader.Jsonsong(song);
  // Easy mode drops one of the two notes. A new read also replaces the old result: after two
  // starts there is still one entry in bPMDatas, not two.
  EXPECT_EQ(DataManager::SongMainDic.at("tune-easy")->SongDic.size(), 1u);
  EXPECT_EQ(reader.bPMDatas.size(), 1u);
  EXPECT_EQ(reader.eventdatadic.at("1085").size(), 1u);
}

}  // namespace
