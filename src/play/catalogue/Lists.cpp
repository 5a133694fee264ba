/*
 * Turns the parsed song, week and skin lists into records, checking ids on the way. Each reader
 * walks its rows through ForEachRow, which adds the row number to any engine error, so one bad row
 * fails the whole list. Nothing is stored here; the caller gets the finished records or the
 * exception.
 */
#include "play/catalogue/Lists.h"

#include <set>

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "play/charts/LooseJson.h"

using namespace engine;

namespace {

// A list may be written on one line, where the place alone would be of little help.
template <class Read>
void ForEachRow(const Json& list, Read read) {
  const Json::Array& rows = list.Items();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      read(rows[i]);
    } catch (const Error& failure) {
      // Rows count from 1 in the message: a failure in rows[2] ends in "(row 3)".
      throw Error("{} (row {})", failure.what(), i + 1);
    }
  }
}

void Claim(std::set<int>& taken, const Json& id) {
  // The failure is raised on the id's own JSON value, and ForEachRow then adds the row.
  if (!taken.insert(IntOf(id)).second) id.Fail(fmt::format("the id {} is used twice", IntOf(id)));
}

SongData ReadSong(const Json& row) {
  SongData song;
  song.SongID = TextOf(row["id"]);
  song.SongScene = TextOf(row["scene"]);
  song.Player2 = ToLower(TextOf(row["player2"]));
  song.Player1 = ToLower(TextOf(row["player1"]));
  song.SongName = ToLower(TextOf(row["song"]));
  song.IsBFCanSkin = IntOf(row["bfSkin"]);
  song.IsGfCanSkin = IntOf(row["gfSkin"]);
  song.Difficulty = ToLower(TextOf(row["difficulty"]));
  song.tag = row["tag"].String();
  song.unlockType = row["unlockType"].String();
  song.unlockNum = IntOf(row["coin"]);
  // Built from the lowered parts, so "Abc" and "Hard" give "abc-hard"; the chart is looked up
  // under this name.
  song.SongJsonName = song.SongName + "-" + song.Difficulty;
  return song;
}

}  // namespace

std::vector<SongData> ReadCatalogue(const Json& list) {
  std::vector<SongData> songs;
  std::set<int> ids;
  ForEachRow(list, [&](const Json& row) {
    Claim(ids, row["id"]);
    songs.push_back(ReadSong(row));
  });
  return songs;
}

SongData ReadWeek(const Json& week) {
  SongData record;
  ForEachRow(week["songs"], [&](const Json& entry) {
    // Each entry is read by position, and one push to both lists keeps them the same length.
    record.songs.push_back(TextOf(entry[0]));
    record.otname.push_back(TextOf(entry[1]));
  });
  record.storyName = TextOf(week["storyName"]);
  record.weekName = TextOf(week["weekName"]);
  record.startUnlocked = week["startUnlocked"].Bool();
  record.hideStoryMode = week["hideStoryMode"].Bool();
  record.hideFreeplay = week["hideFreeplay"].Bool();
  record.beforemapid = week["weekBefore"].Int();
  return record;
}

std::vector<SkinData> ReadSkins(const Json& list) {
  std::vector<SkinData> skins;
  // Ids need to be unique within a type: a player skin 1 and a pet skin 1 may both exist.
  std::map<int, std::set<int>> idsByType;
  ForEachRow(list, [&](const Json& row) {
    SkinData skin{.explain = TextOf(row["text"]),
                  .id = IntOf(row["id"]),
                  .type = IntOf(row["type"]),
                  .name = TextOf(row["name"])};
    // Skipped before its id is claimed, so an unknown type cannot clash. Its fields have been read
    // by then, so a malformed one still throws.
    if (skin.type < kPlayerSkin || skin.type > kPetSkin) return;
    Claim(idsByType[skin.type], row["id"]);
    skins.push_back(std::move(skin));
  });
  return skins;
}
