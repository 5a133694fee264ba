#include "app/ShowPanel.h"

#include "foundation/events/EventManager.h"
#include "foundation/ports/Splash.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/ui/UIBase.h"

void ShowPanel::Awake() {
  EventManager<GameSceneEvent>::AddListener(GameSceneEvent::Revive, this, [this] { ShowReviveUI(); });
}

void ShowPanel::Start() {
  // After a failed start-up there is no player's state for a panel to show, or to save.
  if (World::Current().ExitCode()) return;
  UIManager& panels = UIManager::Instance();
  if (SaveData::Instance().isAcceptProctol) {
    panels.ShowPanel(UIType::START, false).Owner().Get<Splash>().RunSplash();
  } else {
    panels.ShowPanel(UIType::LOAD, false);
    panels.ShowPanel(UIType::PROTOCOL, true);
  }
}

void ShowPanel::ShowReviveUI() {
  GameManager::IsPlay = false;
  UIManager::Instance().ShowPanel(UIType::REVIVE, false);
}
