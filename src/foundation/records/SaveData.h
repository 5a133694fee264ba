#pragma once

#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"

class ChapterRow;

// Whether a song is open.
struct SongInfo {
  bool isPlay = false;
  bool isUnlock = false;
  bool isUnFreelock = false;
  bool isWatchVideo = false;  // Not saved.
};

// The progress of one story week.
struct StorySongInfo {
  int currmaplevel = 0;  // The place of its next song.
  int mapid = 0;
  bool isfall = false;  // A song was given up or restarted, so intros are skipped.
  bool isUnlock = false;
  bool IsAllClear = false;
  bool IsNewMap = false;
};

// The results of one song.
struct StorySongSingleItem {
  float HightRating = 0;
  float HightScore = 0;
  int Story_FailNum = 0;
  int Free_FailNum = 0;
  bool Story_Easy = false;
  bool Free_Easy = false;
  bool Islock = false;  // True when it is open on the story map.
};

// One row of the skin list, with its state.
struct SkinData {
  std::string explain;
  int id = 0;
  int type = 0;  // 1 player, 2 companion, 3 pet.
  std::string name;
  bool unlock = false;
  bool isAD = false;  // The pet's video has been watched.
  bool petfrontlock = false;
};

struct SongDiff {
  int DiffValu = 0;
};

// The player's whole state. A change that must last is followed by DataManager::SaveGameDataToJson.
struct SaveData {
  static SaveData& Instance() {
    static SaveData instance;
    return instance;
  }

  std::string version = "0";
  int coin = 0;
  int CheckInOnlineday = 0;
  bool musicSwitch = true;
  bool soundSwitch = true;
  bool vibrateSwitch = true;
  int caliBrateValue = 0;  // Milliseconds, -200 to 200.
  engine::DateTime rateDate;
  int skinId = 0;
  int skinGfId = 0;
  int skinDadId = 0;
  int bgId = 0;
  bool isAcceptProctol = false;       // The first run is complete.
  bool isAcceptProctolForAd = false;  // The terms have been accepted.
  bool isRate = false;
  std::string rewardTime;
  int GameValue = 0;
  bool isWatchDailyBoxVideo = false;
  engine::DateTime StartGameTime;
  int CurMaxMapid = 7;
  std::map<int, StorySongInfo> StoryMapDic;
  std::map<std::string, StorySongSingleItem> StorySongitem;
  std::map<int, bool> skinUnlockDic;
  std::map<int, bool> skinGfUnlockDic;
  std::map<int, bool> skinDadUnlockDic;
  std::map<int, bool> bgUnlockDic;
  std::map<std::string, SongInfo> songInfo;
  std::map<std::string, SongDiff> songDiff;
  // The chosen skins; -1 for none.
  int Skin_BF_id = -1;
  int Skin_GF_id = -1;
  int Skin_PET_id = -1;
  float GPLogin_Time = 0;

  // The rest lasts for one run only.
  bool IsBannerPosBottom = true;
  bool IsFreeMode = false;        // Free play or the chapter list, not the week map.
  bool IsOtherStoryMode = false;  // The chapter list.
  bool IsStorycontinue = false;
  int currmap = 0;
  int NextStoryID = 0;
  engine::Handle<ChapterRow> storyItem;
};
