/*
 * Builds the one GameManager on first use, and turns a song's difficulty into the note speed that
 * all songs share.
 */
#include "foundation/records/GameManager.h"

#include "foundation/records/GameConfig.h"

GameManager& GameManager::Instance() {
  static GameManager instance;
  return instance;
}

// A difficulty other than these three leaves the speed of the song before in force.
void GameManager::DiffGame(const SongData& songData) {
  if (songData.Difficulty == "-easy") GameConfig::ConfigSpeed = GameConfig::easyspeed;
  if (songData.Difficulty.empty()) GameConfig::ConfigSpeed = GameConfig::normalspeed;
  if (songData.Difficulty == "-hard") GameConfig::ConfigSpeed = GameConfig::hardspeed;
}
