/*
 * Turns the parsed chapter list into chapters, none of which is empty. Rows are converted and
 * filed under their chapter's name one at a time, so that a bad row costs only itself. Sorting and
 * the last checks follow, because the card's row is known only once the groups are in order.
 * DataManager::SongDataList must be filled beforehand, or every row with songs is refused.
 */
#include "menus/chapters/StoryGroundData.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "foundation/data/DataManager.h"
#include "play/charts/LooseJson.h"

namespace {

std::vector<std::string> ReadSongs(const Json& text) {
  if (TextOf(text).empty()) return {};
  const std::vector<std::string> ids = Split(TextOf(text), ';');
  for (const std::string& id : ids) {
    if (!DataManager::SongDataList.contains(TryParseInt(id).value_or(0)))
      text.Fail("there is no song \"" + id + "\"");
  }
  return ids;
}

StoryGroundData ReadRow(const Json& row) {
  return {.id = IntOf(row["id"]),
          .group = IntOf(row["group"]),
          .songid = ReadSongs(row["songID"]),
          .chapterName = TextOf(row["chapterName"]),
          .difficulty = TextOf(row["difficulty"]),
          .unlockType = TextOf(row["unlockType"]),
          .week = TextOf(row["week"]),
          .unlockNum = IntOf(row["unlockNum"]),
          .reward = TextOf(row["reward"]),
          .imgurl = row["imgUrl"].IsNull() ? "" : TextOf(row["imgUrl"])};
}

void LeaveOut(const std::string& id, std::string_view problem) {
  Log::Error("Chapter row {} is left out: {}", id, problem);
}

void AddRow(std::vector<Chapter>& chapters, const StoryGroundData& row) {
  // A row without a chapter name is passed over without a log entry.
  if (row.chapterName.empty()) return;
  // A chapter gets its first row in the statement that creates it, so rows[0] exists here. Rows of
  // one chapter need not be neighbours in the list.
  const auto found = std::ranges::find_if(
      chapters, [&](const Chapter& rows) { return rows[0].chapterName == row.chapterName; });
  (found == chapters.end() ? chapters.emplace_back() : *found).push_back(row);
}

// What a row must have shows only once it is known which one is the card's.
void DropUnfitRows(Chapter& rows) {
  // Starts at 1, as the card's row needs neither songs nor a price. An erase moves the next row
  // into this index, so only a kept row advances it.
  for (std::size_t index = 1; index < rows.size();) {
    const StoryGroundData& row = rows[index];
    if (!row.songid.empty() && row.unlockNum >= 0) {
      ++index;
      continue;
    }
    // Logged before the erase, since `row` refers into the vector.
    LeaveOut(std::to_string(row.id), row.songid.empty() ? "it has no songs" : "its price is negative");
    rows.erase(rows.begin() + index);
  }
}

}  // namespace

std::vector<Chapter> ReadChapters(const Json& list) {
  std::vector<Chapter> chapters;
  for (const Json& row : list.Items()) {
    try {
      AddRow(chapters, ReadRow(row));
    } catch (const Error& failure) {
      // The id is dumped raw, because it may be the very value that failed to convert.
      LeaveOut(row.Find("id") ? row["id"].Dump() : "without an id", failure.what());
    }
  }
  for (Chapter& rows : chapters) {
    // Stable, so that rows of equal group keep the list's order.
    std::ranges::stable_sort(rows, {}, &StoryGroundData::group);
    DropUnfitRows(rows);
  }
  return chapters;
}
