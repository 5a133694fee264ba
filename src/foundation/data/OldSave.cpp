/*
 * Turns the old save file's JSON into a SaveData. ReadOldSave starts from a default state and
 * names each member with the field it fills; Fields looks the member up and picks a Read overload
 * by the field's type. Records and maps recurse through the same overloads, so an absent member
 * keeps its default at any depth.
 */
#include "foundation/data/OldSave.h"

#include "engine/core/Text.h"

namespace {

using engine::DateTime;
using engine::Json;

// Takes the members of one object; one that is missing or null leaves its field alone.
class Fields {
 public:
  // The result of Members is dropped; the call is there to reject a value that is not an object.
  // Only a reference is kept, so the JSON must outlive this reader.
  explicit Fields(const Json& object) : object_(object) { object.Members(); }

  template <class T>
  const Fields& operator()(std::string_view name, T& field) const {
    if (const Json* member = object_.Find(name); member && !member->IsNull()) Read(*member, field);
    // Returning itself lets calls be chained, one pair of parentheses for each member.
    return *this;
  }

 private:
  static void Read(const Json& json, bool& value) { value = json.Bool(); }
  static void Read(const Json& json, int& value) { value = json.Int(); }
  static void Read(const Json& json, float& value) { value = json.Float(); }
  static void Read(const Json& json, std::string& value) { value = json.String(); }
  static void Read(const Json& json, DateTime& value) {
    // A text that cannot be parsed gives a default date and does not stop the load.
    value = DateTime::TryParse(json.String()).value_or(DateTime());
  }
  static void Read(const Json& json, SongDiff& diff) { Fields{json}("DiffValu", diff.DiffValu); }
  static void Read(const Json& json, SongInfo& info) {
    Fields{json}("isPlay", info.isPlay)("isUnlock", info.isUnlock)("isUnFreelock", info.isUnFreelock);
  }
  static void Read(const Json& json, StorySongInfo& week) {
    Fields{json}("currmaplevel", week.currmaplevel)("isfall", week.isfall)("isUnlock", week.isUnlock);
    Fields{json}("IsAllClear", week.IsAllClear)("IsNewMap", week.IsNewMap);
  }
  static void Read(const Json& json, StorySongSingleItem& result) {
    Fields{json}("HightRating", result.HightRating)("HightScore", result.HightScore)("Islock", result.Islock);
    Fields{json}("Story_FailNum", result.Story_FailNum)("Story_Easy", result.Story_Easy);
    Fields{json}("Free_FailNum", result.Free_FailNum)("Free_Easy", result.Free_Easy);
  }
  template <class T>
  static void Read(const Json& json, std::map<std::string, T>& map) {
    // The index operator creates the entry, and Read then fills it in place, so members that the
    // JSON lacks keep the record's defaults.
    for (const auto& [key, entry] : json.Members()) Read(entry, map[key]);
  }
  template <class T>
  static void Read(const Json& json, std::map<int, T>& map) {
    // JSON keys are texts, so "12" becomes the id 12.
    for (const auto& [key, entry] : json.Members()) Read(entry, map[engine::ParseInt(key)]);
  }

  const Json& object_;
};

}  // namespace

SaveData ReadOldSave(const Json& json) {
  SaveData state;
  const Fields take(json);
  // These are the member names of the old file, which can differ from the preference keys:
  // CheckInOnlineday is kept as "OnlineDay" in the store. They must match files already written.
  take("version", state.version)("coin", state.coin)("CheckInOnlineday", state.CheckInOnlineday);
  take("musicSwitch", state.musicSwitch)("soundSwitch", state.soundSwitch)("vibrateSwitch",
                                                                           state.vibrateSwitch);
  take("caliBrateValue", state.caliBrateValue)("isRate", state.isRate)("GameValue", state.GameValue);
  take("rateDate", state.rateDate)("rewardTime", state.rewardTime)("StartGameTime", state.StartGameTime);
  take("skinId", state.skinId)("skinGfId", state.skinGfId)("skinDadId", state.skinDadId)("bgId", state.bgId);
  take("Skin_BF_id", state.Skin_BF_id)("Skin_GF_id", state.Skin_GF_id)("Skin_PET_id", state.Skin_PET_id);
  take("isAcceptProctol", state.isAcceptProctol)("isAcceptProctolForAd", state.isAcceptProctolForAd);
  take("isWatchDailyBoxVideo", state.isWatchDailyBoxVideo)("GPLogin_Time", state.GPLogin_Time);
  take("CurMaxMapid", state.CurMaxMapid)("StoryMapDic", state.StoryMapDic)("songDiff", state.songDiff);
  take("songInfo", state.songInfo)("StorySongitem", state.StorySongitem);
  take("skinUnlockDic", state.skinUnlockDic)("skinGfUnlockDic", state.skinGfUnlockDic);
  take("skinDadUnlockDic", state.skinDadUnlockDic)("bgUnlockDic", state.bgUnlockDic);
  // The week's own reader does not take mapid, so it is set from the map's key. Without it, saving
  // this state would build the wrong "story_map_" keys.
  for (auto& [number, week] : state.StoryMapDic) week.mapid = number;
  return state;
}
