/*
 * Moves the player's state between memory and the preferences, with one list of keys for both
 * directions. Each Transfer function is a template over Way, which is either Writer or Reader; the
 * two offer the same method names, so a key added to a list is saved and loaded alike. Most values
 * pass through PlayerPrefsProxy, which remembers them for the cloud copy on reading as well as on
 * writing, while Local values go straight to the store. Tables save their list of keys before
 * their entries, because a reader must know the ids before it can ask for the values.
 */
#include "foundation/data/KeyTable.h"

#include "engine/io/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/ports/Catalogue.h"

namespace {

using Proxy = PlayerPrefsProxy;
using std::to_string;

int StampOf(std::string_view dateText) {
  // A text that is no date is stamped as a default DateTime.
  return DataManager::TimeToTimeStamp(DateTime::TryParse(dateText).value_or(DateTime()));
}

// The extra arguments, a default or an older key, mean something only to Reader; they are accepted
// here so that the shared lists compile for both.
struct Writer {
  // A bool also lands here, by promotion, and so is stored as 1 or 0.
  static void Value(std::string_view key, int value, int /*missing*/ = 0) { Proxy::SetInt(key, value); }
  static void Value(std::string_view key, float value) { Proxy::SetFloat(key, value); }
  static void Value(std::string_view key, const std::string& value, std::string_view /*missing*/ = {}) {
    Proxy::SetString(key, value);
  }
  // Past the proxy, so that it never enters the cloud copy.
  static void Local(std::string_view key, int value, int /*missing*/ = 0) {
    Service<Preferences>().SetInt(key, value);
  }

  static void Date(std::string_view key, std::string_view /*olderKey*/, DateTime value) {
    Value(key, DataManager::TimeToTimeStamp(value));
  }
  static void Date(std::string_view key, std::string_view /*olderKey*/, const std::string& value) {
    Value(key, StampOf(value));
  }

  template <class Map>
  static void Keys(const std::string& name, const Map& map) {
    // A table with the ids 4 and 9 under "bgUnlockDic" is stored as bgUnlockDic_Count = 2,
    // bgUnlockDic_key0 = 4 and bgUnlockDic_key1 = 9. When a table shrinks, old places may remain
    // in the store, but the count keeps them from being read.
    Value(name + "_Count", static_cast<int>(map.size()));
    for (int place = 0; const auto& [key, entry] : map) Value(name + "_key" + to_string(place++), key);
  }
};

// Takes each field by reference and overwrites it, with the default when the store has no such
// key. The field's type selects the overload, and so the way it is read.
struct Reader {
  static void Value(std::string_view key, int& value, int missing = 0) {
    value = Proxy::GetInt(key, missing);
  }
  static void Value(std::string_view key, bool& value, int missing = 0) {
    // Only 1 is true; any other number reads as false.
    value = Proxy::GetInt(key, missing) == 1;
  }
  static void Value(std::string_view key, float& value) { value = Proxy::GetFloat(key); }
  static void Value(std::string_view key, std::string& value, std::string_view missing = {}) {
    value = Proxy::GetString(key, missing);
  }
  static void Local(std::string_view key, int& value, int missing) {
    value = Service<Preferences>().GetInt(key, missing);
  }
  static void Local(std::string_view key, bool& value) { value = Service<Preferences>().GetInt(key) == 1; }

  // Older versions kept dates as texts. The stamp is written before the text goes, so the date is never lost.
  static void Date(std::string_view key, std::string_view olderKey, DateTime& value) {
    // The older key wins while it exists. Deleting it makes the conversion happen once, and later
    // loads use the stamp.
    if (Service<Preferences>().HasKey(olderKey)) {
      Proxy::SetInt(key, StampOf(Proxy::GetString(olderKey)));
      Proxy::DeleteKey(olderKey);
    }
    value = DataManager::TimeStampToTime(Proxy::GetInt(key));
  }
  // This older text is taken as it stands.
  static void Date(std::string_view key, std::string_view olderKey, std::string& value) {
    if (Service<Preferences>().HasKey(olderKey)) {
      value = Proxy::GetString(olderKey);
      Proxy::SetInt(key, StampOf(value));
      Proxy::DeleteKey(olderKey);
      return;
    }
    value = DataManager::TimeStampToTime(Proxy::GetInt(key)).ToString();
  }

  // The count is not trusted: the list ends with its first gap.
  template <class Map>
  static void Keys(const std::string& name, Map& map) {
    const int count = Proxy::GetInt(name + "_Count");
    for (int place = 0; place < count; ++place) {
      const std::string keyName = name + "_key" + to_string(place);
      // Without this test a missing place would read as 0 or an empty text and add an entry that
      // nobody saved.
      if (!Service<Preferences>().HasKey(keyName)) break;
      typename Map::key_type key{};
      Value(keyName, key);
      // An entry already in the map keeps its contents; only new keys get a default one.
      map.try_emplace(key);
    }
  }
};

template <class Way>
void TransferScalars(SaveData& state) {
  Way::Value("version", state.version, "0");
  Way::Value("coin", state.coin);
  Way::Value("OnlineDay", state.CheckInOnlineday);
  // A switch that was never stored reads as 1.
  Way::Value("musicSwitch", state.musicSwitch, 1);
  Way::Value("soundSwitch", state.soundSwitch, 1);
  Way::Value("vibrateSwitch", state.vibrateSwitch, 1);
  Way::Value("caliBrateValue", state.caliBrateValue);
  Way::Date("rateTimeStamp", "rateDate", state.rateDate);
  Way::Date("StartGameTimeStamp", "StartGameDate", state.StartGameTime);
  Way::Date("rewardTimeStamp", "rewardTime", state.rewardTime);
  Way::Value("skinId", state.skinId);
  Way::Value("skinGfId", state.skinGfId);
  Way::Value("skinDadId", state.skinDadId);
  Way::Value("bgId", state.bgId);
  // These ids skip the proxy, so the choice of skin stays on this device; -1 is read when nothing
  // was stored.
  Way::Local("Skin_BF_id", state.Skin_BF_id, -1);
  Way::Local("Skin_GF_id", state.Skin_GF_id, -1);
  Way::Local("Skin_PET_id", state.Skin_PET_id, -1);
  Way::Local("isAcceptProctol", state.isAcceptProctol);
  Way::Local("isAcceptProctolForAd", state.isAcceptProctolForAd);
  Way::Value("isRate", state.isRate);
  Way::Value("isWatchDailyBoxVideo", state.isWatchDailyBoxVideo);
  Way::Value("GameValue", state.GameValue);
}

// The keys come from mapid, not from the week's place in the map, so mapid must be set beforehand:
// week 3 uses "story_map_3_ison" and its siblings.
template <class Way>
void TransferWeek(StorySongInfo& week) {
  const std::string prefix = "story_map_" + to_string(week.mapid);
  Way::Value(prefix + "_ison", week.currmaplevel);
  Way::Value(prefix + "_ismapon", week.isUnlock);
  Way::Value(prefix + "_ismapwatch", week.isfall);
  Way::Value(prefix + "_isallclear", week.IsAllClear);
  Way::Value(prefix + "_isnewmap", week.IsNewMap);
}

template <class Way>
void storysavedata(SaveData& state) {
  Way::Value("story_map_ismaxmapid", state.CurMaxMapid);
  // Visits only weeks that are already in the map, which is why ReadState adds them first.
  for (auto& [number, week] : state.StoryMapDic) TransferWeek<Way>(week);
}

template <class Way>
void Skinsavedata() {
  // These flags live in the catalogue's skin records, not in SaveData. Without a catalogue nothing
  // is moved, and ReadSkinFlags can fetch them once there is one.
  if (!Catalogue::current) return;
  for (const auto& [type, prefix] : {std::pair{1, "Skin_BF_"}, {2, "Skin_GF_"}, {3, "Skin_PET_"}}) {
    for (auto& [id, skin] : Catalogue::current->Skins(type)) {
      Way::Value(prefix + to_string(id) + "_isunlock", skin.unlock);
      if (type == 3) Way::Value(prefix + to_string(id) + "_isad", skin.isAD);
    }
  }
}

template <class Way>
void TransferUnlocks(const std::string& name, std::map<int, bool>& table) {
  // Has to come before the loop: when reading, it creates the entries that the loop then fills.
  Way::Keys(name, table);
  for (auto& [id, unlocked] : table) Way::Value(name + "_" + to_string(id), unlocked);
}

template <class Way>
void TransferTables(SaveData& state) {
  storysavedata<Way>(state);
  Skinsavedata<Way>();
  TransferUnlocks<Way>("skinUnlockDic", state.skinUnlockDic);
  TransferUnlocks<Way>("skinGfUnlockDic", state.skinGfUnlockDic);
  TransferUnlocks<Way>("skinDadUnlockDic", state.skinDadUnlockDic);
  TransferUnlocks<Way>("bgUnlockDic", state.bgUnlockDic);

  Way::Keys("songDiff", state.songDiff);
  for (auto& [id, diff] : state.songDiff) Way::Value("songDiff_" + id + "_DiffValu", diff.DiffValu);

  Way::Keys("songInfo", state.songInfo);
  for (auto& [id, info] : state.songInfo) {
    const std::string prefix = "songInfo_" + id;
    Way::Value(prefix + "_isPlay", info.isPlay);
    Way::Value(prefix + "_isUnlock", info.isUnlock);
    // The stored suffix differs from the field's name. Changing it would orphan the values already
    // saved under it.
    Way::Value(prefix + "_isFreeUnlock", info.isUnFreelock);
  }
}

// Shares the "songInfo_" prefix with the table above; only the suffixes keep the two records of a
// song apart.
template <class Way>
void TransferResult(const std::string& prefix, StorySongSingleItem& result) {
  Way::Value(prefix + "_HightRating", result.HightRating);
  Way::Value(prefix + "_HightScore", result.HightScore);
  Way::Value(prefix + "_islock", result.Islock);
}

}  // namespace

// Leaves out the fail counters and easy flags, which ReadState does read.
void WriteState(SaveData& state) {
  TransferScalars<Writer>(state);
  TransferTables<Writer>(state);
  for (auto& [id, result] : state.StorySongitem) TransferResult<Writer>("songInfo_" + id, result);
}

void ReadState(SaveData& state) {
  const int weeks = Catalogue::current ? Catalogue::current->WeekCount() : 0;
  // The store has no list of weeks, so the catalogue's count decides which are read. The operator
  // adds a missing week and keeps an existing one.
  for (int week = 1; week <= weeks; ++week) state.StoryMapDic[week].mapid = week;
  TransferScalars<Reader>(state);
  TransferTables<Reader>(state);

  // Results have no list of their own, and their fail keys are written one song at a time.
  for (const auto& [id, info] : state.songInfo) {
    // The ids come from songInfo, so this loop must follow TransferTables. A result whose id is
    // not in songInfo is not read.
    const std::string prefix = "songInfo_" + id;
    StorySongSingleItem& result = state.StorySongitem[id];
    TransferResult<Reader>(prefix, result);
    Reader::Value(prefix + "_Story_FailNum", result.Story_FailNum);
    Reader::Value(prefix + "_Free_FailNum", result.Free_FailNum);
    Reader::Value(prefix + "_Story_Easy", result.Story_Easy);
    Reader::Value(prefix + "_Free_Easy", result.Free_Easy);
    // Set after the read, so for these ids the stored flag has no effect.
    if (id == "1085" || id == "1086" || id == "1087") result.Islock = true;
  }
}

// A new record needs its mapid before this call, or it reads another week's keys.
void ReadWeekProgress(StorySongInfo& week) { TransferWeek<Reader>(week); }

void ReadSkinFlags() { Skinsavedata<Reader>(); }
