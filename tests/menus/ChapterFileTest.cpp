/*
 * Gives ReadChapters one list of good and broken rows, then checks the order of the ids that come
 * back and that the log names the dropped rows.
 */
#include <gmock/gmock.h>

#include "engine/io/Json.h"
#include "foundation/data/DataManager.h"
#include "menus/chapters/StoryGroundData.h"
#include "support/LogCapture.h"

namespace {

Json Row(int id, const char* chapter, Json group, const char* songs) {
  return Json::Object{{"id", id},        {"group", group},   {"chapterName", chapter}, {"week", "w"},
                      {"songID", songs}, {"difficulty", ""}, {"unlockType", ""},       {"unlockNum", "0"},
                      {"reward", "a_b"}, {"imgUrl", nullptr}};
}

TEST(ChapterFile, RowsAreGroupedAndSortedAndBadOnesLeftOut) {
  // Indexing the map is enough to make 1085 a known song. Song 9 is not added here, so row 6 names
  // an unknown one.
  DataManager::SongDataList[1085];
  const test::LogCapture log;
  const Json list = Json::Array{Row(1, "Sea", 2, "1085;1085"),
                                Row(2, "Air", 0, ""),
                                Row(3, "Sea", "1", ""),
                                Row(4, "Sea", 2, "1085"),
                                Row(5, "", 0, ""),
                                Row(6, "Sea", 3, "1085;9"),
                                Row(7, "Sea", "x", "1085"),
                                Row(8, "Air", 1, ""),
                                Json::Object{{"id", 9}},
                                "nonsense"};
  std::vector<std::vector<int>> ids;
  for (const Chapter& chapter : ReadChapters(list)) {
    ids.emplace_back();
    for (const StoryGroundData& row : chapter) ids.back().push_back(row.id);
  }
  // Group "1" sorts before 2 although it is a string, and rows 1 and 4 share a group and keep
  // their list order. An empty song list passes in rows 2 and 3, the lowest group of their
  // chapters, but not in row 8.
  EXPECT_EQ(ids, (std::vector<std::vector<int>>{{3, 1, 4}, {2}}));
  for (const std::string id : {"6", "7", "8", "9", "without an id"})
    EXPECT_THAT(log.Text(), testing::HasSubstr("row " + id + " is left out"));
}

}  // namespace
