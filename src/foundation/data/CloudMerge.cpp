/*
 * Decides, for one key of a cloud copy at a time, which value this side should take, and writes
 * nothing itself. The key's name selects a rule from the pattern tables, and the first table that
 * matches wins, so the order of the tests in MergeCloudValue is part of the rules. Song positions
 * and the daily flag also depend on other keys, which are looked up through CloudSides; its local
 * side must keep giving the values from before the merge until the last key is done.
 */
#include "foundation/data/CloudMerge.h"

#include <fnmatch.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using engine::Json;
using Value = engine::Preferences::Value;

constexpr const char* kLocalKeys[] = {
    "version",   "isAcceptProctol*", "Skin_*_id", "GoogleLocalID", "Frist_CloudLoad",
    "NowPrefab", "GuideADSPanel",    "appIsNew*", "Daily*OurAds*", "Total_Ads_Revenue_*",
    "rateDate",  "StartGameDate",    "rewardTime"};

// Compared as floats, whichever kind of number the copy holds.
constexpr const char* kScoreKeys[] = {"songInfo_*_HightScore", "songInfo_*_HightRating"};

// The larger integer wins, so for a key such as rewardTimeStamp the later moment is kept.
constexpr const char* kCountKeys[] = {"coin", "OnlineDay", "*TimeStamp", "GameValue", "story_map_ismaxmapid"};

// Only 1 reads as true, so a larger number would clear one of these.
constexpr const char* kFlagKeys[] = {"isRate",      "story_map_*_ismapon", "story_map_*_isallclear",
                                     "Skin_*_is*",  "songInfo_*_is*",      "*UnlockDic_[-0-9]*",
                                     "StroyMode_*", "StroyGround_*"};

// The next song of a week or a chapter row goes back to 0 when the whole is cleared, so a larger index is not
// always further on.
struct Position {
  std::string_view prefix, suffix, clearSuffix;
};
constexpr Position kPositions[] = {{"story_map_", "_ison", "_isallclear"},
                                   {"StroyMode_", "_SongIndex", "_IsClear"}};

// Cleared on each reward day, so the copy's flag says nothing about another day.
constexpr const char* kDailyFlag = "isWatchDailyBoxVideo";
constexpr const char* kDailyDate = "rewardTimeStamp";
constexpr int kSecondsADay = 24 * 60 * 60;

// With no flags set, fnmatch lets a star match any run of characters, even an empty one.
bool IsAmong(const std::string& key, const auto& patterns) {
  return std::ranges::any_of(patterns,
                             [&](const char* pattern) { return fnmatch(pattern, key.c_str(), 0) == 0; });
}

float ToFloat(const Json& number) {
  // Converting a double beyond float's range is undefined, so the number is clamped first.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(number.Number(), -kLargest, kLargest));
}

Value ToValue(const Json& json) {
  if (json.IsInteger()) return static_cast<int>(json.Int64());
  if (json.IsNumber()) return ToFloat(json);
  return json.IsString() ? json.String() : json.Dump();
}

template <class T>
std::optional<Value> IfLarger(T cloud, const Value* local) {
  // Null both for a missing local value and for one of another type; either then counts as 0, so a
  // cloud value of 0 or less is not taken. With 40 here and 55 in the copy the result is 55; the
  // other way round it is nothing.
  const T* known = std::get_if<T>(local);
  return cloud > (known ? *known : 0) ? std::optional<Value>(cloud) : std::nullopt;
}

std::optional<Value> IfDifferent(int cloud, const Value* local) {
  const int* known = std::get_if<int>(local);
  return known && *known == cloud ? std::nullopt : std::optional<Value>(cloud);
}

bool IsSet(const Json* cloud) { return cloud && *cloud == Json(1); }
bool IsSet(const Value* local) { return local && *local == Value(1); }

const Position* PositionOf(std::string_view key) {
  const auto found = std::ranges::find_if(kPositions, [&](const Position& position) {
    // The strict size test demands at least one character in between. Without it "story_map_ison"
    // would pass, as its prefix and suffix can share an underscore.
    return key.size() > position.prefix.size() + position.suffix.size() && key.starts_with(position.prefix) &&
           key.ends_with(position.suffix);
  });
  return found == std::end(kPositions) ? nullptr : found;
}

std::optional<Value> MergePosition(std::string_view key, const Position& position, int cloud,
                                   const CloudSides& sides) {
  // For "story_map_3_ison" this cuts "_ison" and gives "story_map_3_isallclear".
  const std::string clearKey =
      std::string(key.substr(0, key.size() - position.suffix.size())) + std::string(position.clearSuffix);
  const bool cloudClear = IsSet(sides.copy.Find(clearKey));
  const bool localClear = IsSet(sides.local(clearKey));
  // With equal clear flags the larger index is further on. If only the copy is clear, its index is
  // taken even when smaller, say 0 over a local 4; if only this side is clear, the local index
  // stays.
  if (cloudClear == localClear) return IfLarger(cloud, sides.local(key));
  return cloudClear ? IfDifferent(cloud, sides.local(key)) : std::nullopt;
}

// Days since 2020 began, of a stamp on either side; nothing when there is none.
std::optional<int> Day(const Value* stamp) {
  const int* seconds = std::get_if<int>(stamp);
  if (!seconds) return std::nullopt;
  const int day = *seconds / kSecondsADay;
  // Division rounds towards zero, so stamps before 2020 need one day less: 86399 gives day 0 and
  // 86400 day 1, but -1 must give day -1.
  return *seconds % kSecondsADay < 0 ? day - 1 : day;
}

bool IsSameRewardDay(const CloudSides& sides) {
  const Json* cloud = sides.copy.Find(kDailyDate);
  // A stamp that does not fit an int is turned away here, before the cast could change it into
  // another day.
  if (!cloud || !cloud->IsInteger() || !std::in_range<int>(cloud->Int64())) return false;
  const Value stamp = static_cast<int>(cloud->Int64());
  const std::optional<int> local = Day(sides.local(kDailyDate));
  return local && Day(&stamp) == local;
}

}  // namespace

std::optional<Value> MergeCloudValue(std::string_view key, const Json& cloud, const CloudSides& sides) {
  // fnmatch needs a terminated string, which a view does not promise.
  const std::string name(key);
  if (cloud.IsNull() || IsAmong(name, kLocalKeys)) return std::nullopt;
  if (IsAmong(name, kScoreKeys))
    return cloud.IsNumber() ? IfLarger(ToFloat(cloud), sides.local(key)) : std::nullopt;
  // Must come before the flag patterns: "StroyMode_*" also matches the "_SongIndex" keys, and an
  // index would then be merged as a flag.
  if (const Position* position = PositionOf(key)) {
    return cloud.IsInteger() ? MergePosition(key, *position, static_cast<int>(cloud.Int64()), sides)
                             : std::nullopt;
  }
  if (IsAmong(name, kCountKeys)) {
    return cloud.IsInteger() ? IfLarger(static_cast<int>(cloud.Int64()), sides.local(key)) : std::nullopt;
  }
  if (name == kDailyFlag)
    return IsSet(&cloud) && IsSameRewardDay(sides) ? std::optional<Value>(1) : std::nullopt;
  // A flag can only be switched on by the copy; a 0 there leaves the local value alone.
  if (IsAmong(name, kFlagKeys)) return IsSet(&cloud) ? std::optional<Value>(1) : std::nullopt;
  return ToValue(cloud);
}
