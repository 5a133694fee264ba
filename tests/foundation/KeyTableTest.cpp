#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/KeyTable.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/ports/Catalogue.h"
#include "foundation/records/GameManager.h"
#include "platform/Settings.h"
#include "support/TestWorld.h"

namespace {

using namespace std::string_literals;
using Value = Preferences::Value;

// One skin of each kind, each with an id of its own, and four story weeks.
struct Lists : Component, Catalogue {
  void CheckLists() const override {}
  void ReadLists() override {}
  int WeekCount() const override { return 4; }
  std::map<int, SkinData>& Skins(int type) override { return skins.at(type); }
  std::map<int, std::map<int, SkinData>> skins{{1, {{3, {}}}}, {2, {{2, {}}}}, {3, {{5, {}}}}};
};

// Through the proxy, so in the cloud copy, or directly in the store.
enum class Way { Proxy, Direct };

// One key of the player's state, as the known state below saves it. The type of the value is the type that is
// stored: bools are ints 1 or 0, dates are stamps, seconds since 2020 began.
struct Key {
  const char* key;
  Value saved;
  // What the load of a store without the key gives. None for a key that lists the records that the load
  // reads, which is no field of the state.
  std::optional<Value> byDefault;
  Way way = Way::Proxy;
};

const std::vector<Key>& Table() {
  static const std::vector<Key> table{
      {"version", "1.7"s, "0"s},
      {"coin", 321, 0},
      {"OnlineDay", 4, 0},
      {"musicSwitch", 0, 1},
      {"soundSwitch", 0, 1},
      {"vibrateSwitch", 0, 1},
      {"caliBrateValue", -35, 0},
      {"rateTimeStamp", 86400, 0},
      {"StartGameTimeStamp", 3600, 0},
      {"skinId", 10, 0},
      {"Skin_BF_id", 3, -1, Way::Direct},
      {"Skin_GF_id", 2, -1, Way::Direct},
      {"Skin_PET_id", 5, -1, Way::Direct},
      {"skinGfId", 11, 0},
      {"skinDadId", 12, 0},
      {"bgId", 13, 0},
      {"isAcceptProctol", 1, 0, Way::Direct},
      {"isAcceptProctolForAd", 1, 0, Way::Direct},
      {"isRate", 1, 0},
      {"rewardTimeStamp", 2 * 86400, 0},
      {"isWatchDailyBoxVideo", 1, 0},
      {"GameValue", 1, 0},
      {"story_map_ismaxmapid", 9, 0},
      {"story_map_4_ison", 2, 0},
      {"story_map_4_ismapon", 1, 0},
      {"story_map_4_ismapwatch", 1, 0},
      {"story_map_4_isallclear", 1, 0},
      {"story_map_4_isnewmap", 1, 0},
      {"Skin_BF_3_isunlock", 1, 0},
      {"Skin_GF_2_isunlock", 1, 0},
      {"Skin_PET_5_isunlock", 1, 0},
      {"Skin_PET_5_isad", 1, 0},
      {"skinUnlockDic_Count", 1, std::nullopt},
      {"skinUnlockDic_key0", 21, std::nullopt},
      {"skinUnlockDic_21", 1, 0},
      {"skinGfUnlockDic_Count", 1, std::nullopt},
      {"skinGfUnlockDic_key0", 22, std::nullopt},
      {"skinGfUnlockDic_22", 1, 0},
      {"skinDadUnlockDic_Count", 1, std::nullopt},
      {"skinDadUnlockDic_key0", 23, std::nullopt},
      {"skinDadUnlockDic_23", 1, 0},
      {"bgUnlockDic_Count", 1, std::nullopt},
      {"bgUnlockDic_key0", 24, std::nullopt},
      {"bgUnlockDic_24", 1, 0},
      {"songInfo_Count", 1, std::nullopt},
      {"songInfo_key0", "1090"s, std::nullopt},
      {"songInfo_1090_isPlay", 1, 0},
      {"songInfo_1090_isUnlock", 1, 0},
      {"songInfo_1090_isFreeUnlock", 1, 0},
      {"songInfo_1090_HightRating", 0.75f, 0.0f},
      {"songInfo_1090_HightScore", 1234.5f, 0.0f},
      {"songInfo_1090_islock", 1, 0},
      {"songDiff_Count", 1, std::nullopt},
      {"songDiff_key0", "1090"s, std::nullopt},
      {"songDiff_1090_DiffValu", 3, 0},
  };
  return table;
}

// The type and the value, so that a message says both.
std::string Describe(const Value* value) {
  if (!value) return "missing";
  if (const int* whole = std::get_if<int>(value)) return fmt::format("int {}", *whole);
  if (const float* number = std::get_if<float>(value)) return fmt::format("float {}", *number);
  return fmt::format("text \"{}\"", std::get<std::string>(*value));
}
std::string Describe(const Value& value) { return Describe(&value); }

struct KeyTable : testing::Test {
  KeyTable() {
    // The application's version is the stored default, so that a load adds no version check's save.
    world.world.Provide(std::make_shared<platform::Settings>(platform::Settings{"0", data.Path()}));
    world.world.Provide(std::make_shared<Preferences>(data.Path()));
    DataManager::init();
    Catalogue::current = lists;
    state = SaveData{};
  }
  // The state is the game's static, which other tests find as they left it.
  ~KeyTable() override {
    state = SaveData{};
    GameManager::Instance().curSong = std::make_shared<SongData>();
  }

  static Preferences& Store() { return Service<Preferences>(); }

  // No field at its default, so that a default that the load does not apply shows.
  void FillKnownState() {
    state.version = "1.7";
    state.coin = 321;
    state.CheckInOnlineday = 4;
    state.musicSwitch = state.soundSwitch = state.vibrateSwitch = false;
    state.caliBrateValue = -35;
    state.rateDate = DateTime(2020, 1, 2);
    state.StartGameTime = DateTime(2020, 1, 1, 1);
    state.skinId = 10;
    state.skinGfId = 11;
    state.skinDadId = 12;
    state.bgId = 13;
    state.Skin_BF_id = 3;
    state.Skin_GF_id = 2;
    state.Skin_PET_id = 5;
    state.isAcceptProctol = state.isAcceptProctolForAd = true;
    state.isRate = true;
    state.rewardTime = "01/03/2020 00:00:00";
    state.isWatchDailyBoxVideo = true;
    state.GameValue = 1;
    state.CurMaxMapid = 9;
    state.StoryMapDic[4] = {.currmaplevel = 2,
                            .mapid = 4,
                            .isfall = true,
                            .isUnlock = true,
                            .IsAllClear = true,
                            .IsNewMap = true};
    lists.skins[1][3].unlock = lists.skins[2][2].unlock = lists.skins[3][5].unlock = true;
    lists.skins[3][5].isAD = true;
    state.skinUnlockDic[21] = true;
    state.skinGfUnlockDic[22] = true;
    state.skinDadUnlockDic[23] = true;
    state.bgUnlockDic[24] = true;
    state.songInfo["1090"] = {.isPlay = true, .isUnlock = true, .isUnFreelock = true};
    state.StorySongitem["1090"] = {.HightRating = 0.75f,
                                   .HightScore = 1234.5f,
                                   .Story_FailNum = 7,
                                   .Free_FailNum = 8,
                                   .Story_Easy = true,
                                   .Free_Easy = true,
                                   .Islock = true};
    state.songDiff["1090"].DiffValu = 3;
  }

  // The keys that tell the load which records to read.
  void StoreOnlyTheLists() {
    Store().DeleteAll();
    for (const Key& row : Table()) {
      if (!row.byDefault) Store().Set(row.key, row.saved);
    }
  }

  test::TempDir data;
  test::TestWorld world;
  Lists& lists = Object::Create("Lists").Add<Lists>();
  SaveData& state = SaveData::Instance();
};

TEST_F(KeyTable, AWholeSaveWritesEveryKeyByItsNameTypeAndValueAndNoOther) {
  FillKnownState();
  DataManager::SaveGameDataToJson();

  std::set<std::string> keys;
  for (const Key& row : Table()) {
    keys.insert(row.key);
    EXPECT_EQ(Describe(Store().Find(row.key)), Describe(row.saved)) << row.key;
  }
  const std::vector<std::string> stored = Store().Keys();
  EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), keys);

  const Json copy = Json::Parse(PlayerPrefsProxy::FlushBackup(), "the cloud copy");
  for (const Key& row : Table()) EXPECT_EQ(copy.Find(row.key) != nullptr, row.way == Way::Proxy) << row.key;
}

TEST_F(KeyTable, ALoadWithoutTheKeysGivesEveryFieldItsDefault) {
  FillKnownState();
  StoreOnlyTheLists();
  DataManager::LoadGameDataFromJson();
  ReadSkinFlags();

  // What the fields now hold, by the names that the save has been shown to use.
  Store().DeleteAll();
  DataManager::SaveGameDataToJson();
  for (const Key& row : Table())
    EXPECT_EQ(Describe(Store().Find(row.key)), Describe(row.byDefault.value_or(row.saved))) << row.key;
}

// Only the revive dialog and the song's end write these, for the current song and mode.
struct FailKeys {
  bool freePlay;
  const char* count;
  const char* easy;
  int StorySongSingleItem::*countField;
  bool StorySongSingleItem::*easyField;
};

constexpr FailKeys kFailKeys[] = {
    {false, "songInfo_1090_Story_FailNum", "songInfo_1090_Story_Easy", &StorySongSingleItem::Story_FailNum,
     &StorySongSingleItem::Story_Easy},
    {true, "songInfo_1090_Free_FailNum", "songInfo_1090_Free_Easy", &StorySongSingleItem::Free_FailNum,
     &StorySongSingleItem::Free_Easy},
};

TEST_F(KeyTable, TheFailKeysOfTheCurrentModeAreWrittenAloneAndReadAtTheirDefaults) {
  GameManager::Instance().curSong = std::make_shared<SongData>();
  GameManager::Song().SongID = "1090";
  for (const FailKeys& mode : kFailKeys) {
    const FailKeys& other = kFailKeys[mode.freePlay ? 0 : 1];
    FillKnownState();
    state.IsFreeMode = mode.freePlay;
    state.StorySongitem["1090"].*mode.countField = 6;
    Store().DeleteAll();
    DataManager::ModeFailData();
    EXPECT_EQ(Describe(Store().Find(mode.count)), "int 6") << mode.count;
    EXPECT_EQ(Describe(Store().Find(mode.easy)), "int 1") << mode.easy;
    EXPECT_EQ(Store().Keys().size(), 2u) << mode.count;

    // This mode's count and the other's flag are stored; the two that are missing read 0 and false.
    FillKnownState();
    StoreOnlyTheLists();
    Store().SetInt(mode.count, 6);
    Store().SetInt(other.easy, 1);
    DataManager::LoadGameDataFromJson();
    const StorySongSingleItem& result = state.StorySongitem["1090"];
    EXPECT_EQ(result.*mode.countField, 6) << mode.count;
    EXPECT_FALSE(result.*mode.easyField) << mode.easy;
    EXPECT_EQ(result.*other.countField, 0) << other.count;
    EXPECT_TRUE(result.*other.easyField) << other.easy;
  }
}

}  // namespace
