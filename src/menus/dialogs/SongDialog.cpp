/*
 * Carries out the exits for the derived dialogs: ReiveInit stops the run before announcing
 * AgainGame, and GiveUp chooses the ending by mode.
 */
#include "menus/dialogs/SongDialog.h"

#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"

void SongDialog::ReiveInit() {
  GameDataUI::StopRun();
  SceneBus::PostNotification(GameSceneEvent::AgainGame, this);
}

void SongDialog::GiveUp() {
  PlayInterfaceSound(MusicName::popOut);
  SaveData::Instance().IsFreeMode ? GameDataUI::instance->Freefall() : GameDataUI::instance->storyfall();
}
