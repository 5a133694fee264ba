#include "menus/dialogs/SongDialog.h"

#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "play/display/GameDataUI.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"

void SongDialog::ReiveInit() {
  ReviveState::revivenum = GameConfig::ReviveNum;
  GameManager::IsPlay = false;
  SoundManager::instance->OverSong();
  SceneBus::PostNotification(GameSceneEvent::AgainGame, this);
}

void SongDialog::GiveUp() {
  PlayInterfaceSound(MusicName::popOut);
  SaveData::Instance().IsFreeMode ? GameDataUI::instance->Freefall() : GameDataUI::instance->storyfall();
}
