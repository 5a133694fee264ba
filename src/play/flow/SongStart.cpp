/*
 * Starts a song in two steps: StartSong records it and asks for the game scene, then OpenSong
 * changes the asset bundles and hands the song to PlayController.
 */
#include "play/flow/SongStart.h"

#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/scenes/LoadScene.h"
#include "play/flow/PlayController.h"

void StartSong(SongRef song) {
  GameManager::Instance().curSong = song;
  // The lambda holds its own SongRef, so the song stays alive until the panel calls back.
  LoadScene::Instance->LoadGameScene(song, [song] { OpenSong(*song); });
}

void OpenSong(const SongData& song) {
  DataManager::ABUnload();
  DataManager::ABLoadAssets(song);
  PlayController::instance->InitGame(song);
}

SongRef TutorialSong() {
  return std::make_shared<SongData>(SongData{.SongID = "1001",
                                             .SongName = "tutorial",
                                             .Difficulty = "-easy",
                                             .SongJsonName = "tutorial-easy",
                                             .Player1 = "bf",
                                             .Player2 = "gf",
                                             .SongScene = "scene1"});
}
