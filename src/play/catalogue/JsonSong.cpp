/*
 * Fills the song, week and skin tables from the built-in lists, and later reads one song's chart
 * and stage events when asked. ReadLists goes through the weeks before the catalogue and gives the
 * saved state a record for each song and week it lacks, leaving existing records alone. Jsonsong
 * then puts the chart where the play code finds it and tries the possible sources of events in
 * turn, of which the first to deliver is kept.
 */
#include "play/catalogue/JsonSong.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/KeyTable.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/records/GameManager.h"
#include "play/catalogue/Lists.h"
#include "play/catalogue/SongFiles.h"

namespace {

Json BuiltInList(std::string_view name) { return LoadJson(Service<Resources>(), name); }
Json SongListFile() { return BuiltInList("GameData/SongList"); }
Json WeekFile(int week) { return BuiltInList(fmt::format("GameData/Week/week{}", week)); }

void AddMissingResults(int songid, bool open) {
  // A record already in the save wins; a new one is filled from the older per-song preference
  // keys.
  const auto [entry, added] = SaveData::Instance().StorySongitem.try_emplace(std::to_string(songid));
  if (!added) return;
  entry->second.HightScore = PlayerPrefsProxy::GetFloat(fmt::format("songInfo_{}_HightScore", songid));
  entry->second.HightRating = PlayerPrefsProxy::GetFloat(fmt::format("songInfo_{}_HightRating", songid));
  // True goes with `open` here, whatever the name suggests: week 1's songs get it at once, others
  // when their stored flag is 1.
  entry->second.Islock = open || PlayerPrefsProxy::GetInt(fmt::format("songInfo_{}_islock", songid)) == 1;
}

void AddMissingProgress(int mapid) {
  const auto [entry, added] =
      SaveData::Instance().StoryMapDic.try_emplace(mapid, StorySongInfo{.mapid = mapid});
  if (added) ReadWeekProgress(entry->second);
}

// Either easy flag is enough, and a song without a saved record is not easy.
bool PlaysEasy(const SongData& song) {
  const auto& results = SaveData::Instance().StorySongitem;
  const auto found = results.find(song.SongID);
  return found != results.end() && (found->second.Story_Easy || found->second.Free_Easy);
}

}  // namespace

void JsonSong::Awake() {
  // A second copy removes its own object, so the first stays the instance and the current
  // catalogue.
  if (instance) return Owner().Destroy();
  instance = this;
  Catalogue::current = this;
  Owner().KeepAcrossScenes();
}

// Parses everything and drops the results, so a malformed list throws without any table having
// changed.
void JsonSong::CheckLists() const {
  ReadCatalogue(SongListFile());
  for (int week = 1; week <= kWeeks; ++week) ReadWeek(WeekFile(week));
  ReadSkins(ReadSkinData());
}

void JsonSong::ReadLists() {
  JsonSongList();
  JsonSkinData();
}

void JsonSong::JsonSongList() {
  // The weeks are read while the argument is made, before the first row here. The loop appends to
  // SongList and SeriesSongDict without clearing them, so a second run would list each song twice.
  for (SongData& row : ReadCatalogue(ReadSongListData())) {
    const auto song = std::make_shared<SongData>(std::move(row));
    const int id = ParseInt(song->SongID);
    NoWeekFreeSong(id);
    DataManager::SongDataList[id] = song;
    // The tutorial can be found by its id but stays out of the lists.
    if (!song->IsTutorial()) {
      DataManager::SongList.push_back(song);
      DataManager::SeriesSongDict[song->tag].push_back(song);
    }
    SaveData::Instance().songInfo.try_emplace(song->SongID);
  }
}

Json JsonSong::ReadSongListData() {
  Json catalogue = SongListFile();
  // Counts on through all weeks: if week 1 has 3 songs, they get 1085 to 1087 and week 2 starts at
  // 1088. Adding a song to an early week therefore shifts the later ids, under which results are
  // saved.
  num = 0;
  for (int week = 1; week <= kWeeks; ++week) JsonWeek(WeekFile(week), week);
  return catalogue;
}

void JsonSong::JsonWeek(const Json& data, int mapid) {
  if (const std::string key = fmt::format("week{}", mapid); !WeekData.contains(key)) {
    // The right side runs first, so a week that fails to parse leaves no entry behind.
    const SongData& week = WeekData[key] = ReadWeek(data);
    std::vector<StorySong>& songs = storysongitem[mapid];
    for (int place = 0; place < std::ssize(week.songs); ++place) {
      songs.push_back({.songint = place, .mapid = mapid, .songid = kFirstStorySong + num++});
      AddMissingResults(songs.back().songid, mapid == 1);
    }
  }
  // Outside the test above, so the progress record is made even when the week was read before.
  AddMissingProgress(mapid);
}

void JsonSong::NoWeekFreeSong(int songid) { AddMissingResults(songid, false); }

Json JsonSong::ReadSkinData() { return BuiltInList("GameData/Skin"); }

void JsonSong::JsonSkinData() {
  for (const SkinData& skin : ReadSkins(ReadSkinData())) Skins(skin.type)[skin.id] = skin;
  ReadSkinFlags();
}

std::map<int, SkinData>& JsonSong::Skins(int type) {
  if (type == kPlayerSkin) return BfSkinDic;
  if (type == kCompanionSkin) return GfSkinDic;
  if (type == kPetSkin) return PetSkinDic;
  throw Error("there are no skins of type {}", type);
}

void JsonSong::Jsonsong(const SongData& data) {
  // Cleared first, so a chart that fails to load does not leave the last song's sections.
  bPMDatas.clear();
  const Json file = LoadSongJson(data, data.SongJsonName);
  const bool hasEventsFile = HasEventsFile(data);
  Chart chart = ReadChart(file, data, {.easy = PlaysEasy(data), .hasEventsFile = hasEventsFile});
  bPMDatas = std::move(chart.sections);
  DataManager::SongMainDic[data.SongJsonName] = std::make_shared<SongData>(std::move(chart.record));

  // StoreEvents keeps the first list for a song, so the order of these steps is their priority:
  // the chart's own events, the legacy file, the chart's list, then the events file or the
  // fallback.
  if (chart.events) StoreEvents(data, std::move(*chart.events));
  if (HasLegacyEvents(data)) EventJson(data);
  if (NeedJsonEventSong(data)) JsonDataEventJson(data, file);
  if (hasEventsFile) {
    StoryEventJson(data);
  } else if (data.Id() == kSongWithFallbackEvents) {
    SongJsonEvent(data, file);
  }
}

void JsonSong::OnPlayJsonSongNmae(std::string_view) { GameManager::IsPlay = true; }

bool JsonSong::HasEventsFile(const SongData& data) {
  // Built-in songs are not looked up: all but the tutorial count as having the file. For others a
  // bundle that is not open means no.
  return data.IsBuiltIn() ? !data.IsTutorial() : MusicBundleHas(data, "events");
}

void JsonSong::EventJson(const SongData& data) {
  StoreEvents(data, ReadLegacyEvents(LoadSongJson(data, "events"), data));
}

void JsonSong::JsonDataEventJson(const SongData& data, const Json& chart) {
  Log::Info("{}", data.MusicKey());
  StoreEvents(data, ReadChartEvents(chart));
}

void JsonSong::StoryEventJson(const SongData& data) {
  Log::Info("{}", data.MusicKey());
  StoreEvents(data, ReadEventsFile(LoadSongJson(data, "events")));
}

void JsonSong::StoreEvents(const SongData& data, EventRows eventdata) {
  // A later list is dropped, also when the song is played again, while its chart is replaced on
  // each reading.
  eventdatadic.try_emplace(data.SongID, std::move(eventdata));
}
