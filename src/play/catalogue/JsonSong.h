#pragma once

#include <map>

#include "foundation/ports/Catalogue.h"
#include "play/catalogue/StorySongItem.h"
#include "play/charts/Chart.h"

// Reads the built-in lists at start-up and a song's chart when it starts, and keeps what it read for the run.
class JsonSong : public Component, public Catalogue {
 public:
  static inline Handle<JsonSong> instance;

  // Fills the song and week tables, and the records that the saved state still lacks.
  void JsonSongList();
  void JsonSkinData();

  // Reads the chart into DataManager::SongMainDic, and the stage events into `eventdatadic`. Throws when
  // either is missing or malformed.
  void Jsonsong(const SongData& data);
  void OnPlayJsonSongNmae(std::string_view jsonName);

  // The song has a stage-event file.
  static bool HasEventsFile(const SongData& data);
  // The song keeps its stage events in its chart's own list.
  static bool NeedJsonEventSong(const SongData& data) { return HasChartEvents(data); }

  void CheckLists() const override;
  void ReadLists() override;
  int WeekCount() const override { return static_cast<int>(WeekData.size()); }
  std::map<int, SkinData>& Skins(int type) override;

  std::map<std::string, SongData> WeekData;             // By "week1" and so on.
  std::map<int, std::vector<StorySong>> storysongitem;  // By week number.
  std::map<int, SkinData> BfSkinDic;
  std::map<int, SkinData> GfSkinDic;
  std::map<int, SkinData> PetSkinDic;
  std::vector<BPMData> bPMDatas;  // The sections of the chart read last.
  // By song id. The first list read for a song stays for the run.
  std::map<std::string, EventRows> eventdatadic;

 private:
  void Awake() override;

  Json ReadSongListData();
  void JsonWeek(const Json& data, int mapid);
  static void NoWeekFreeSong(int songid);
  static Json ReadSkinData();

  void EventJson(const SongData& data);
  void JsonDataEventJson(const SongData& data, const Json& chart);
  void StoryEventJson(const SongData& data);
  void SongJsonEvent(const SongData& data, const Json& chart) { JsonDataEventJson(data, chart); }
  void StoreEvents(const SongData& data, EventRows eventdata);

  int num = 0;  // The story songs read so far.
};
