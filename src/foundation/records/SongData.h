#pragma once

#include <string>
#include <vector>

#include "engine/io/Asset.h"
#include "foundation/records/NoteData.h"

// One record in four roles: a catalogue row, a chart, a stage-event row and a story week. Catalogue rows are
// shared, so that everybody sees a change to one.
struct SongData {
  // The id as a number; 0 when it is none.
  int Id() const;
  // Its chart, tracks and stage ship with the game.
  bool IsBuiltIn() const;
  bool IsTutorial() const { return SongID == "1001"; }
  // Names the stage template and the stage bundle.
  std::string StageName() const { return SongScene + "_" + Player2; }
  // The key of the open music bundle, and the name of its file.
  std::string MusicKey() const { return SongScene + "_" + SongName; }
  std::string MusicBundleName() const { return MusicKey() + "_music"; }
  // Where the content server keeps its two bundles.
  std::string ServerFolder() const;

  // Catalogue row.
  std::string SongID;
  std::string SongName;
  std::string Difficulty;
  std::string SongJsonName;  // The chart's name.
  std::string Player1;
  std::string Player2;
  std::string SongScene;
  int IsGfCanSkin = 0;
  int IsBFCanSkin = 0;
  std::string tag;
  std::string unlockType;
  int unlockNum = 0;
  int isHot = 0;
  int isNew = 0;

  // Chart.
  std::vector<NoteData> SongDic;  // By play order.
  float Speed = 0;
  float SongBPM = 0;

  // Stage-event row; times in milliseconds.
  float startTime = 0;
  float endTime = 0;
  int eventtype = 0;
  std::string PlayerEnemy;
  std::string PlayerBF;
  std::string PlayerGF;
  std::string assetsName;
  int doubttype = 0;
  std::string thingname;
  std::string targetname;

  // Story week.
  std::string weekName;
  std::string storyName;
  std::vector<std::string> songs;
  std::vector<std::string> otname;
  bool startUnlocked = false;
  bool hideStoryMode = false;
  bool hideFreeplay = false;
  int beforemapid = 0;
};

using SongRef = engine::Ref<SongData>;
