/*
 * Opens panels at start-up and in answer to two events of a song. Awake subscribes to the events,
 * and Start picks the first panels by whether isAcceptProctol is set. When a song is over, the run
 * goes on to the story's main scene or into the current song.
 */
#include "app/ShowPanel.h"

#include "foundation/events/EventManager.h"
#include "foundation/ports/Splash.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/ui/UIBase.h"
#include "play/display/GameDataUI.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongStart.h"

void ShowPanel::Awake() {
  EventManager<GameSceneEvent, GameDataUI>::AddListener(GameSceneEvent::OverGame, this, [this] {
    SaveData::Instance().IsOtherStoryMode ? ShowOtherGameOverUI() : ShowGameOverUI();
  });
  EventManager<GameSceneEvent>::AddListener(GameSceneEvent::Revive, this, [this] { ShowReviveUI(); });
}

void ShowPanel::Start() {
  // After a failed start-up there is no player's state for a panel to show, or to save.
  if (World::Current().ExitCode()) return;
  UIManager& panels = UIManager::Instance();
  if (SaveData::Instance().isAcceptProctol) {
    panels.ShowPanel(UIType::START, false).Owner().Get<Splash>().RunSplash();
  } else {
    // RunSplash is not called on this path.
    panels.ShowPanel(UIType::LOAD, false);
    panels.ShowPanel(UIType::PROTOCOL, true);
  }
}

void ShowPanel::ShowGameOverUI() {
  // When checkNet returns true, the main scene is loaded and no song is started.
  if (PlayController::checkNet()) return LoadScene::Instance->LoadStoryMainScene();
  StartSong(GameManager::Instance().curSong);
}

void ShowPanel::ShowReviveUI() {
  GameManager::IsPlay = false;
  UIManager::Instance().ShowPanel(UIType::REVIVE, false);
}
