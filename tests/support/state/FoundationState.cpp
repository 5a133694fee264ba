// Before every test: a player state, a play and preferences as a new install starts them, with no song table
// and no open bundle.

#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/screen/CameraSetting.h"
#include "support/StateReset.h"

namespace {

void ResetFoundation() {
  SaveData::Instance() = SaveData();
  GameManager::Instance() = GameManager();
  GameManager::IsPlay = false;
  GameConfig::ConfigSpeed = 9;
  GameConfig::LoginNote = false;
  GameConfig::initgametime = 0;
  // Both are set when the game scene's camera wakes.
  CameraSetting::CameraMult = 0;
  CameraSetting::CameraWidth = 0;
  PlayerPrefsProxy::ForgetPassedKeys();

  DataManager::ABUnload();
  DataManager::SongMainDic.clear();
  DataManager::SongDataList.clear();
  DataManager::SongList.clear();
  DataManager::SeriesSongDict.clear();
  DataManager::songAtlas = nullptr;
  DataManager::downloadPath.clear();
  DataManager::savePath.clear();
  DataManager::abBundlePath.clear();
  DataManager::promoPath.clear();
}

const bool registered = test::ResetBeforeEachTest(&ResetFoundation);

}  // namespace
