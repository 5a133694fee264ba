#pragma once

#include "foundation/records/SongData.h"
#include "services/Engine.h"

// What is being played.
class GameManager {
 public:
  static GameManager& Instance();
  // The current song's catalogue row.
  static SongData& Song() { return *Instance().curSong; }

  // Sets the note speed by the song's difficulty.
  static void DiffGame(const SongData& songData);

  // A song is running.
  static inline bool IsPlay = false;

  SongRef curSong = std::make_shared<SongData>();
  SongRef nextSong = std::make_shared<SongData>();
  Handle<Object> CurModeScene;  // The stage.
  // The stage shows the opponent's lanes on a background mask, in place of its notes.
  bool isbgmask = false;
  Handle<Object> bgaskObj;
  // The reward box has not been opened yet today.
  bool isOpenGameToday = false;
  // The results panel is up, so the end-of-song interstitial waits for it.
  bool isShowInter_GameOver = false;
  // The coins of the last result.
  int CurCoin = 0;
};
