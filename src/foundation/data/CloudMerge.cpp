#include "foundation/data/CloudMerge.h"

#include <fnmatch.h>

#include <algorithm>
#include <limits>

namespace {

using engine::Json;
using Value = engine::Preferences::Value;

constexpr const char* kLocalKeys[] = {
    "version",   "isAcceptProctol*", "Skin_*_id", "GoogleLocalID", "Frist_CloudLoad",
    "NowPrefab", "GuideADSPanel",    "appIsNew*", "Daily*OurAds*", "Total_Ads_Revenue_*",
    "rateDate",  "StartGameDate",    "rewardTime"};

constexpr const char* kScoreKeys[] = {"songInfo_*_HightScore", "songInfo_*_HightRating"};

constexpr const char* kCountKeys[] = {"coin",
                                      "OnlineDay",
                                      "*TimeStamp",
                                      "GameValue",
                                      "story_map_ismaxmapid",
                                      "story_map_*_ison",
                                      "StroyMode_*_SongIndex"};

// Only 1 reads as true, so a larger number would clear one of these.
constexpr const char* kFlagKeys[] = {
    "isRate",         "isWatchDailyBoxVideo", "story_map_*_ismapon", "story_map_*_isallclear", "Skin_*_is*",
    "songInfo_*_is*", "*UnlockDic_[-0-9]*",   "StroyMode_*",         "StroyGround_*"};

bool IsAmong(const std::string& key, const auto& patterns) {
  return std::ranges::any_of(patterns,
                             [&](const char* pattern) { return fnmatch(pattern, key.c_str(), 0) == 0; });
}

float ToFloat(const Json& number) {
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
  const T* known = std::get_if<T>(local);
  return cloud > (known ? *known : 0) ? std::optional<Value>(cloud) : std::nullopt;
}

}  // namespace

std::optional<Value> MergeCloudValue(std::string_view key, const Json& cloud, const Value* local) {
  const std::string name(key);
  if (cloud.IsNull() || IsAmong(name, kLocalKeys)) return std::nullopt;
  if (IsAmong(name, kScoreKeys)) return cloud.IsNumber() ? IfLarger(ToFloat(cloud), local) : std::nullopt;
  if (IsAmong(name, kCountKeys)) {
    return cloud.IsInteger() ? IfLarger(static_cast<int>(cloud.Int64()), local) : std::nullopt;
  }
  if (IsAmong(name, kFlagKeys)) return cloud == Json(1) ? std::optional<Value>(1) : std::nullopt;
  return ToValue(cloud);
}
