#include "menus/dialogs/SongDialog.h"

#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "play/display/GameDataUI.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"

void SongDialog::OnEnable() {
  isBusy = false;
  const Object* display = Object::FindActive("Canvas/GameDataUI");
  display_ = display ? display->Find<GameDataUI>() : nullptr;
}

void SongDialog::ReiveInit() {
  ReviveState::revivenum = GameConfig::ReviveNum;
  GameManager::IsPlay = false;
  SoundManager::instance->OverSong();
  SceneBus::PostNotification(GameSceneEvent::AgainGame, this);
}

void SongDialog::GiveUp() {
  PlayInterfaceSound(MusicName::popOut);
  SaveData::Instance().IsFreeMode ? display_->Freefall() : display_->storyfall();
}
