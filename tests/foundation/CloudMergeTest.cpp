/*
 * Runs a table of cases through MergeCloudValue and compares what each gives to replace the local
 * value. A case holds the local store, the cloud copy as text and the one key to merge. Both sides
 * go in whole, because the answer for one key can rest on others: a position on its clear flag,
 * the daily video on the reward stamp.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/data/CloudMerge.h"

namespace {

using engine::Json;
using Value = engine::Preferences::Value;

struct Case {
  const char* what;
  const char* key;
  // A key left out here is looked up as missing, which is not the same as a stored 0.
  std::map<std::string, Value> local;
  const char* copy;             // The whole cloud copy.
  // A merged 0 is a value to write over the local one, as when a cleared week goes back to its
  // start.
  std::optional<Value> merged;  // Nothing: the local value stays.
};

// Weeks go back to their first song once cleared, and chapter rows to their first index; the daily video flag
// is cleared on each reward day. A stamp counts seconds, 86,400 to a day, so 166,400 is late on day 1 and
// 172,800 the start of day 2.
const Case kCases[] = {
    {"a week cleared here stays cleared at its start",
     "story_map_3_ison",
     {{"story_map_3_ison", 0}, {"story_map_3_isallclear", 1}},
     R"({"story_map_3_ison": 2, "story_map_3_isallclear": 0})",
     std::nullopt},
    {"a week cleared in the copy comes back at its start",
     "story_map_3_ison",
     {{"story_map_3_ison", 2}, {"story_map_3_isallclear", 0}},
     R"({"story_map_3_ison": 0, "story_map_3_isallclear": 1})",
     0},
    {"a week cleared only in the copy, with no position here",
     "story_map_3_ison",
     {},
     R"({"story_map_3_ison": 1, "story_map_3_isallclear": 1})",
     1},
    {"inside a week neither side cleared, the larger index",
     "story_map_3_ison",
     {{"story_map_3_ison", 1}},
     R"({"story_map_3_ison": 2})",
     2},
    {"inside a week neither side cleared, a smaller copy",
     "story_map_3_ison",
     {{"story_map_3_ison", 2}},
     R"({"story_map_3_ison": 1})",
     std::nullopt},
    {"a week cleared on both sides and replayed, the larger index",
     "story_map_3_ison",
     {{"story_map_3_ison", 1}, {"story_map_3_isallclear", 1}},
     R"({"story_map_3_ison": 2, "story_map_3_isallclear": 1})",
     2},
    {"a chapter row cleared here",
     "StroyMode_Week 2_SongIndex",
     {{"StroyMode_Week 2_SongIndex", 0}, {"StroyMode_Week 2_IsClear", 1}},
     R"({"StroyMode_Week 2_SongIndex": 2, "StroyMode_Week 2_IsClear": 0})",
     std::nullopt},
    {"a chapter row cleared in the copy",
     "StroyMode_25_SongIndex",
     {{"StroyMode_25_SongIndex", 3}, {"StroyMode_25_IsClear", 0}},
     R"({"StroyMode_25_SongIndex": 0, "StroyMode_25_IsClear": 1})",
     0},
    {"inside a chapter row, the larger index",
     "StroyMode_25_SongIndex",
     {{"StroyMode_25_SongIndex", 1}},
     R"({"StroyMode_25_SongIndex": 3})",
     3},
    {"the clear flag itself is only ever set",
     "story_map_3_isallclear",
     {{"story_map_3_isallclear", 1}},
     R"({"story_map_3_isallclear": 0})",
     std::nullopt},
    {"yesterday's watched video does not count today",
     "isWatchDailyBoxVideo",
     {{"isWatchDailyBoxVideo", 0}, {"rewardTimeStamp", 2 * 86400 + 60}},
     R"({"isWatchDailyBoxVideo": 1, "rewardTimeStamp": 166400})",
     std::nullopt},
    {"a video watched on the same reward day counts",
     "isWatchDailyBoxVideo",
     {{"isWatchDailyBoxVideo", 0}, {"rewardTimeStamp", 2 * 86400 + 60}},
     R"({"isWatchDailyBoxVideo": 1, "rewardTimeStamp": 172800})",
     1},
    {"a copy with no reward date says nothing of today",
     "isWatchDailyBoxVideo",
     {{"rewardTimeStamp", 2 * 86400 + 60}},
     R"({"isWatchDailyBoxVideo": 1})",
     std::nullopt},
    {"a day's video flag is never cleared by the copy",
     "isWatchDailyBoxVideo",
     {{"isWatchDailyBoxVideo", 1}, {"rewardTimeStamp", 172800}},
     R"({"isWatchDailyBoxVideo": 0, "rewardTimeStamp": 172800})",
     std::nullopt},
    {"other counts still take the larger value", "coin", {{"coin", 20}}, R"({"coin": 40})", 40},
};

// With 2 here and a copy at 0 whose week is cleared, the merge gives 0, where the larger index
// would put the player back inside a finished week. Once both sides are cleared the index counts
// again, so 1 and 2 give 2. For the video, 172,860 here is day 2: a copy stamped 166,400 is
// refused and one stamped 172,800 is taken.
TEST(CloudMerge, APositionComesFromTheSideFurtherOnAndTheDailyVideoFromToday) {
  for (const Case& one : kCases) {
    const Json copy = Json::Parse(one.copy, "copy");
    const CloudSides sides{copy, [&](std::string_view key) -> const Value* {
                             const auto found = one.local.find(std::string(key));
                             // The pointer leads into the case's own map, which outlives the
                             // merge; null says that the key is missing.
                             return found == one.local.end() ? nullptr : &found->second;
                           }};
    // Values are variants, so the stored type must match as well as the number.
    EXPECT_EQ(MergeCloudValue(one.key, copy[one.key], sides), one.merged) << one.what;
  }
}

}  // namespace
