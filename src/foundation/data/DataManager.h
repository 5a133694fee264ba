#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "engine/core/DateTime.h"
#include "foundation/records/SongData.h"
#include "services/Engine.h"

namespace engine {
class Bundle;
class SpriteSheet;
}  // namespace engine

// The hub of the game's data: the saved state, the song tables, the open bundles and where files lie.
class DataManager {
 public:
  // Sets the paths.
  static void init();
  static void loadGameSpriteAtlas();

  // The saved state. Each of these is one commit at most.
  static void SaveGameDataToJson() { SaveToPlayerPrefs(); }
  static void LoadGameDataFromJson();
  // Stores the current song's fail counter and easy flag for the current mode.
  static void ModeFailData();

  // Seconds since 2020 began; 0 for a date that does not fit.
  static int TimeToTimeStamp(DateTime dateTime);
  static DateTime TimeStampToTime(int timeStamp);

  // Whether both of a song's bundle files are good. Testing closes every open bundle, and deletes a bad file.
  static bool checkSongAssest(const SongData& data);
  static bool IsABPackageGood(const std::filesystem::path& abPath);
  // Whether the skin's bundle is whole and holds its controller. A damaged one is deleted.
  static bool checkSkinAssest(std::string_view skinname);

  // Opens and registers those of the song's two bundles that can be opened.
  static void ABLoadAssets(const SongData& data);
  // Closes every open bundle, with all that was loaded from it.
  static void ABUnload();
  // Opens a file of the bundle folder until the next ABUnload. Null when it is missing or damaged.
  static Ref<Bundle> OpenBundle(std::string_view name);

  static inline std::map<std::string, SongRef> SongMainDic;  // Charts, by name.
  static inline std::map<int, SongRef> SongDataList;         // The whole catalogue, by id.
  // Both in catalogue order, without the tutorial.
  static inline std::vector<SongRef> SongList;
  static inline std::map<std::string, std::vector<SongRef>> SeriesSongDict;

  static inline std::map<std::string, Ref<Bundle>> ABDic;
  static inline std::map<std::string, Ref<Bundle>> ABDic_music;

  // The skins' bundle names, by id.
  static constexpr std::array Skin_BF_List{"bfghost",    "drippybf",     "amongboy",  "stick-bf",
                                           "bfpolus",    "bfmira",       "bfairship", "bfsauce",
                                           "red_stuffs", "green_stuffs", "mini_black"};
  static constexpr std::array Skin_GF_List{"ghostgf", "henrygf", "gfmira", "gfpolus"};
  static constexpr std::array Skin_PET_List{"dog",   "frankendog", "minicrewmate", "tomong", "stickmin",
                                            "ellie", "ham",        "crab",         "ufo",    "snowball"};

  static inline Ref<SpriteSheet> songAtlas;
  static inline std::string downloadPath;  // The content server's base address.
  static inline std::filesystem::path savePath;
  static inline std::filesystem::path abBundlePath;
  static inline std::filesystem::path promoPath;

 private:
  static void SaveToPlayerPrefs();
  static bool MigrateOldSave();
  static void CloseBundles();

  static inline std::map<std::string, Ref<Bundle>, std::less<>> openBundles_;
};
