/*
 * Checks how progress travels between SaveData in memory, the Preferences store, the cloud copy
 * handled by PlayerPrefsProxy and the bundles on disk. A test lays down keys or files as an
 * earlier run would leave them, calls DataManager::LoadGameDataFromJson, and then reads the state,
 * the store or the folder. The state is a singleton, so a test that wants to prove something came
 * from the store resets it and loads again. All files go into a temporary folder that belongs to
 * the fixture.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Gzip.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/ports/Catalogue.h"
#include "platform/Settings.h"
#include "support/TestWorld.h"

namespace {

// The same map with the single skin 4 is returned for whatever kind is asked for, so a change made
// through one kind is seen through all of them.
struct OneOfEach : Component, Catalogue {
  void CheckLists() const override {}
  void ReadLists() override {}
  int WeekCount() const override { return 1; }
  std::map<int, SkinData>& Skins(int) override { return skins; }
  std::map<int, SkinData> skins{{4, {}}};
};

struct SavedState : testing::Test {
  SavedState() {
    world.world.Provide(std::make_shared<platform::Settings>(platform::Settings{"2.0", data.Path()}));
    world.world.Provide(std::make_shared<Preferences>(data.Path()));
    DataManager::init();
    Catalogue::current = Object::Create("Lists").Add<OneOfEach>();
  }
  static Preferences& Store() { return Service<Preferences>(); }

  // Declared before the world, so the folder exists when the constructor body hands out its path,
  // and is removed only after the world has been destroyed.
  test::TempDir data;
  test::TestWorld world;
  SaveData& state = SaveData::Instance();
};

// Sends each stored value once through SaveData. The first load and save produce the keys, the
// values are then changed in the store and loaded, and a save into an emptied store shows which of
// them survived. A key that is written but not read comes back with its default value, or not at
// all.
TEST_F(SavedState, EveryKeyThatIsSavedIsReadBack) {
  DataManager::LoadGameDataFromJson();
  // Indexing is enough to add a default entry, and the keys kept per song or background are
  // written only for entries that exist.
  state.songInfo["1090"];
  state.StorySongitem["1090"];
  state.songDiff["1090"];
  state.bgUnlockDic[7];
  DataManager::SaveGameDataToJson();

  std::map<std::string, Preferences::Value> flipped;
  for (const std::string& key : Store().Keys()) {
    // These keys are skipped because they hold the version or say which entries exist. With a
    // changed count or name the load would look for other entries than the ones under test.
    if (key == "version" || key.ends_with("_Count") || key.ends_with("_key0")) continue;
    const bool isFloat = std::holds_alternative<float>(*Store().Find(key));
    // An int of 1 becomes 0 and any other int, such as 0 or -1, becomes 1, so an int always
    // differs from what was stored.
    Store().Set(key, flipped[key] = isFloat ? Preferences::Value(0.5f) : int{Store().GetInt(key) != 1});
  }
  state = {};
  DataManager::LoadGameDataFromJson();
  // From here on the store can only be filled from what the load has put into memory.
  Store().DeleteAll();
  DataManager::SaveGameDataToJson();
  // Without this floor the loop below would also pass when few keys, or none, had been collected.
  EXPECT_GT(flipped.size(), 35u);
  // The values are variants, so a key that comes back as an int instead of a float fails too.
  for (const auto& [key, value] : flipped)
    EXPECT_TRUE(Store().Find(key) && *Store().Find(key) == value) << key;
}

TEST_F(SavedState, ANewInstallStoresItsDefaultsAndKeepsItsOwnKeysOutOfTheCloudCopy) {
  EXPECT_EQ(PlayerPrefsProxy::FlushBackup(), "");
  // The state holds 7 until a load runs; with nothing stored, the load then brings it to 0.
  EXPECT_EQ(state.CurMaxMapid, 7);
  EXPECT_TRUE(state.IsBannerPosBottom && state.musicSwitch && state.soundSwitch && state.vibrateSwitch);
  DataManager::LoadGameDataFromJson();
  EXPECT_EQ(state.version, "2.0");
  EXPECT_EQ(state.CurMaxMapid, 0);
  EXPECT_EQ(Store().GetString("version"), "2.0");
  EXPECT_EQ(Store().GetInt("musicSwitch"), 1);
  // The fallback given here is 0, so -1 can only come from a key that was really written.
  EXPECT_EQ(Store().GetInt("Skin_PET_id", 0), -1);

  const Json copy = Json::Parse(PlayerPrefsProxy::FlushBackup(), "copy");
  EXPECT_EQ(copy["story_map_ismaxmapid"], 0);
  EXPECT_FALSE(copy.Find("Skin_PET_id") || copy.Find("isAcceptProctolForAd"));
}

// Stamps count seconds from the start of 2020, and the slashed form puts the month first:
// 01/02/2020 is one day in, 86400, and 2020-01-03 is two days in, 172800. Text that is no date
// gives 0, as does a default DateTime.
TEST_F(SavedState, OlderDatesBecomeStampsAndANewVersionDropsTheBundles) {
  data.Write("abBundle2/scene2_crab", "old");
  Store().SetString("rateDate", "01/02/2020 00:00:00");
  Store().SetString("StartGameDate", "never");
  Store().SetString("rewardTime", "2020-01-03");
  DataManager::LoadGameDataFromJson();
  EXPECT_EQ(Store().GetInt("rateTimeStamp"), 86400);
  EXPECT_EQ(state.rewardTime, "2020-01-03");
  EXPECT_EQ(Store().GetInt("rewardTimeStamp"), 2 * 86400);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Store().GetInt("StartGameTimeStamp", -1), 0);
  EXPECT_FALSE(Store().HasKey("rateDate"));
  EXPECT_FALSE(exists(data / "abBundle2"));
  EXPECT_EQ(DataManager::TimeToTimeStamp(DateTime()), 0);
}

TEST_F(SavedState, AnOldSaveReplacesTheStoreOnlyWhenItCanBeRead) {
  Store().SetInt("coin", 5);
  Store().SetInt("other", 1);
  // The old save is JSON, gzipped and then written as Base64. Here coin holds text where a number
  // belongs, so the import is given up, the store keeps its 5 and the file is set aside under
  // another name.
  data.Write("SavaData/data.json", ToBase64(Gzip(R"({"coin": "many"})")));
  DataManager::LoadGameDataFromJson();
  EXPECT_EQ(state.coin, 5);
  EXPECT_TRUE(exists(data / "SavaData/data.json.unreadable"));

  data.Write("SavaData/data.json",
             ToBase64(Gzip(R"({"coin": 90, "StoryMapDic": {"2": {"IsAllClear": true}}})")));
  // This time the store is replaced as a whole: the key other disappears, and the nested
  // StoryMapDic entry 2 turns into the flat key story_map_2_isallclear.
  DataManager::LoadGameDataFromJson();
  EXPECT_EQ(Store().GetInt("coin"), 90);
  EXPECT_EQ(Store().GetInt("story_map_2_isallclear"), 1);
  EXPECT_FALSE(Store().HasKey("other"));
  EXPECT_FALSE(exists(DataManager::savePath));
}

TEST_F(SavedState, ARestoreLosesNoProgressOfEitherSide) {
  Store().SetInt("StroyMode_3_SongIndex", 2);
  DataManager::LoadGameDataFromJson();
  // These values are set in memory only and not saved by the test, yet they must outlast the reset
  // of the state further down.
  state.coin = 70;
  state.StoryMapDic[1].IsAllClear = true;
  state.songInfo["1146"].isUnFreelock = true;
  state.StorySongitem["1146"].HightScore = 100;
  // An array is not a set of keys. The call throws before the restore is marked as done.
  EXPECT_THROW(PlayerPrefsProxy::LoadBackup("[1]"), Error);
  EXPECT_FALSE(Store().HasKey("Frist_CloudLoad"));

  // The merge keeps the better side of each value: coin stays 70 against 20, the score rises from
  // 100 to 300, and an unlock is not undone by a 0. Settings such as musicSwitch come from the
  // copy, while consent and the chosen skin do not. The huge count must not stop the load from
  // finding the one song that is named.
  PlayerPrefsProxy::LoadBackup(R"({"coin": 20, "OnlineDay": 3, "musicSwitch": 0, "version": "1.0",
      "isAcceptProctol": 1, "Skin_BF_id": 4, "GoogleLocalID": "x", "Skin_PET_4_isad": 1, "StroyMode_3_SongIndex": 1,
      "songInfo_Count": 2000000000, "songInfo_key0": "1090", "songInfo_1090_HightScore": 9.5,
      "songInfo_1146_HightScore": 300, "songInfo_1146_isFreeUnlock": 0,
      "story_map_1_isallclear": 2, "StroyMode_4_SongIndex": 3})");
  EXPECT_TRUE(Catalogue::current->Skins(3)[4].isAD);
  state = {};
  DataManager::LoadGameDataFromJson();
  EXPECT_EQ(state.coin, 70);
  EXPECT_EQ(state.CheckInOnlineday, 3);
  EXPECT_TRUE(state.StoryMapDic[1].IsAllClear);
  EXPECT_EQ(Store().GetInt("StroyMode_4_SongIndex"), 3);
  EXPECT_FALSE(state.musicSwitch);
  EXPECT_FALSE(state.isAcceptProctol);
  EXPECT_EQ(state.Skin_BF_id, -1);
  EXPECT_TRUE(state.songInfo["1146"].isUnFreelock);
  EXPECT_EQ(state.StorySongitem["1146"].HightScore, 300);
  EXPECT_EQ(state.StorySongitem["1090"].HightScore, 9.5);
  EXPECT_TRUE(Store().HasKey("Frist_CloudLoad"));

  const Json copy = Json::Parse(PlayerPrefsProxy::FlushBackup(), "copy");
  EXPECT_EQ(copy["StroyMode_3_SongIndex"], 2);
  EXPECT_EQ(copy["version"], "2.0");
  // Comparing the text pins the written form: a float of zero keeps its fraction.
  EXPECT_EQ(copy["GPLogin_Time"].Dump(), "0.0");
  EXPECT_FALSE(copy.Find("GoogleLocalID") || copy.Find("isAcceptProctol"));
}

TEST_F(SavedState, OnlyWholeBundlesCountAndDamagedOnesAreDeleted) {
  const SongData song{.SongName = "tide", .Player2 = "crab", .SongScene = "scene2"};
  // The stage file is named from the scene and Player2, the music file from the scene and the
  // song. The key in ABDic_music is the music name without its ending.
  const auto stage = DataManager::abBundlePath / "scene2_crab",
             music = DataManager::abBundlePath / "scene2_tide_music";
  WriteBundle(stage, {{"a.json", "{}"}});
  WriteBundle(music, {{"a.txt", std::string(500, 'x')}});
  DataManager::ABLoadAssets(song);
  const Ref<Bundle> open = DataManager::ABDic_music.at("scene2_tide");
  EXPECT_TRUE(DataManager::checkSongAssest(song));
  EXPECT_FALSE(open->IsOpen());

  std::string flipped = ReadFile(music);
  // One changed bit leaves the length as it was, so only a look at the content can find this
  // damage.
  flipped[37] ^= 1;
  for (const std::string& bad : {std::string(), std::string("no zip"), flipped}) {
    ReplaceFile(music, bad);
    EXPECT_FALSE(DataManager::checkSongAssest(song));
    EXPECT_FALSE(exists(music));
    // Only the damaged bundle is deleted; its intact neighbour stays and need not be fetched
    // again.
    EXPECT_TRUE(exists(stage));
  }
}

}  // namespace
