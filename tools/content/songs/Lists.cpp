/*
 * Plans two jobs. The first reads the score in each song folder, writes the sorted catalogue, and
 * builds the week files from the rows it gets by reading that list back, so the catalogue has to
 * come before the weeks. The second writes nothing: it only checks the skin list against the
 * bundle lists in DataManager.
 */
#include "content/songs/Lists.h"

#include <algorithm>

#include "content/songs/Song.h"
#include "engine/core/Error.h"
#include "foundation/data/DataManager.h"
#include "play/catalogue/Lists.h"

namespace content {
namespace {

using namespace engine;

std::vector<SongData> WriteCatalogue(Job& job, const std::vector<Path>& folders) {
  std::vector<Song> songs;
  for (const Path& folder : folders) songs.emplace_back(folder, job.ReadJson(Song::ScoreIn(folder)));
  // Sorting by id frees the catalogue from the order of the folders; songs with equal ids would
  // stay in folder order.
  std::ranges::stable_sort(songs, {}, [](const Song& song) { return song.row.Id(); });
  Json list = Json::Array{};
  for (const Song& song : songs) list.Push(song.entry);
  job.WriteJson(InResources("GameData/SongList.json"), list);
  return ReadCatalogue(list);
}

// Story songs get their ids by counting, so a title's place in the weeks says which song it is.
Json StoryEntry(const Json& title, int id, const std::vector<SongData>& catalogue) {
  const auto row = std::ranges::find(catalogue, id, &SongData::Id);
  if (row == catalogue.end()) title.Fail(fmt::format("no song has the id {}, which this place gives it", id));
  return Json::Array{title.String(), row->Player2};
}

// The id runs on from week to week and is never reset: if week 1 has three songs, the first song
// of week 2 gets kFirstStorySong + 3. Adding or removing a title therefore shifts every later one.
void WriteWeeks(Job& job, const std::vector<SongData>& catalogue) {
  const Json weeks = job.ReadJson("weeks.json");
  if (weeks.Items().size() != kWeeks) weeks.Fail(fmt::format("expected {} weeks", kWeeks));
  int id = kFirstStorySong;
  int number = 0;
  for (const Json& week : weeks.Items()) {
    ++number;
    week.AllowOnly({"story", "after", "songs"});
    const Json* after = week.Find("after");
    // Week 3 may name 1 or 2, and week 1 can name none, so the weeks never wait for each other in
    // a circle.
    if (after && (after->Int() < 1 || after->Int() >= number)) after->Fail("expected an earlier week");
    Json songs = Json::Array{};
    for (const Json& title : week["songs"].Items()) songs.Push(StoryEntry(title, id++, catalogue));

    const Json file = Json::Object{{"songs", songs},
                                   {"storyName", week["story"]},
                                   {"weekName", fmt::format("Week {}", number)},
                                   {"startUnlocked", after == nullptr},
                                   {"hideStoryMode", false},
                                   {"hideFreeplay", false},
                                   {"weekBefore", after ? after->Int() : 0}};
    // The result is dropped. The call stands before the write so that a file on which ReadWeek
    // throws is not written.
    ReadWeek(file);
    job.WriteJson(InResources(fmt::format("GameData/Week/week{}.json", number)), file);
  }
}

// A skin's id is its place in the list of bundles of its type.
void CheckSkins(Job& job) {
  const Json list = job.ReadJson("resources/GameData/Skin.json");
  const std::vector<SkinData> skins = ReadSkins(list);
  for (const auto& [type, count] : {std::pair(kPlayerSkin, std::ssize(DataManager::Skin_BF_List)),
                                    std::pair(kCompanionSkin, std::ssize(DataManager::Skin_GF_List)),
                                    std::pair(kPetSkin, std::ssize(DataManager::Skin_PET_List))}) {
    std::ptrdiff_t found = 0;
    for (const SkinData& skin : skins) {
      if (skin.type != type) continue;
      // With 3 bundles, the ids 0, 1 and 2 pass and 3 fails.
      if (skin.id < 0 || skin.id >= count) list.Fail(fmt::format("the skin \"{}\" has no bundle", skin.name));
      ++found;
    }
    if (found != count) list.Fail(fmt::format("expected {} skins of type {}", count, static_cast<int>(type)));
  }
}

}  // namespace

void PlanLists(Plan& plan) {
  const std::vector<Path> folders = SongFolders(plan);
  std::string variant;
  // Adding, removing or renaming a song folder changes this string, even when no score has
  // changed.
  for (const Path& folder : folders) variant += folder.string() + " ";
  plan.Add({"catalogue", [folders](Job& job) { WriteWeeks(job, WriteCatalogue(job, folders)); }, variant});
  plan.Add({"skin list", CheckSkins});
}

}  // namespace content
