/*
 * Stops game time and the song's two tracks while the dialog is up, and undoes both when it goes.
 * Tracks that it silenced itself are kept in `paused_`, and OnDisable resumes only those.
 * Restarting and quitting pass through BeginLeaving, so a second press has no effect.
 */
#include "menus/dialogs/PausePanel.h"

#include "engine/media/sound/AudioSource.h"
#include "engine/scene/Schema.h"
#include "foundation/records/GameManager.h"
#include "foundation/scenes/LoadScene.h"
#include "menus/PanelCalls.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SongStart.h"
#include "play/flow/SoundManager.h"

void PausePanel::Describe(Schema<PausePanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Handler("ContinueGame", &PausePanel::ContinueGame);
  schema.Handler("AgainGameBtn", &PausePanel::AgainGameBtn);
  schema.Handler("ClossPevivePanel", &PausePanel::ClossPevivePanel);
}

void PausePanel::OnEnable() {
  SongDialog::OnEnable();
  Time::SetScale(0);
  HoldTracks();
  SoundManager::instance->StopBgSound();
  // The tutorial may yet stop the song in this frame, or let it go on when the dialog covers a held lane.
  SceneBus::AddListener(GameSceneEvent::GamePause, this, [this] { paused_.clear(); });
  SceneBus::AddListener(GameSceneEvent::GameResume, this, [this] { HoldTracks(); });
}

void PausePanel::HoldTracks() {
  for (const Handle<AudioSource>& track :
       {SoundManager::instance->BgmAudio, SoundManager::instance->GameAudio}) {
    // Asked before Pause, after which the answer would be no for both tracks.
    if (track->IsPlaying()) paused_.push_back(track);
    track->Pause();
  }
}

void PausePanel::OnDisable() {
  Time::SetScale(1);
  // Must precede the GameResume posted below, which would otherwise reach this dialog's own
  // listener and pause the tracks again.
  SceneBus::RemoveListener(this);
  // When the owner is being destroyed, the song is not set going again.
  if (Owner().IsDoomed()) return;
  for (const Handle<AudioSource>& track : std::exchange(paused_, {})) track->Resume();
  SceneBus::PostNotification(GameSceneEvent::GameResume, this);
}

void PausePanel::ContinueGame() {
  if (!isBusy) Hide();
}

void PausePanel::AgainGameBtn() {
  if (!BeginLeaving()) return;
  Hide();
  PlayInterfaceSound(MusicName::confirmMenu);
  ReiveInit();
  StartSong(GameManager::Instance().curSong);
}

void PausePanel::ClossPevivePanel() {
  if (!BeginLeaving()) return;
  // The tutorial has its own way out, without the quit event or GiveUp.
  if (GameManager::Song().SongID == TutorialSong()->SongID) return QuitTutorial();
  SceneBus::PostNotification(GameSceneEvent::PausePanelQuit, this);
  StartRoutine(closePanel());
}

void PausePanel::QuitTutorial() {
  Hide();
  SoundManager::instance->StopBgSound();
  GameDataUI::initGame();
  LoadScene::Instance->LoadStoryStartScene();
}

Routine PausePanel::closePanel() {
  // Counted in real time, because the game clock stands still until the dialog is hidden.
  co_await RealSeconds(0.5);
  Hide();
  GiveUp();
}
