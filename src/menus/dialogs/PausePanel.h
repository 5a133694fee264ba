#pragma once

#include "menus/dialogs/SongDialog.h"

// Freezes the song for as long as it is up, and offers to go on, restart or give up.
class PausePanel : public SongDialog {
 public:
  static void Describe(Schema<PausePanel>& schema);

  void ContinueGame();
  void AgainGameBtn();
  void ClossPevivePanel();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Hide() { UIManager::Instance().HidePanel(UIType::PAUSE, true); }
  void HoldTracks();
  void QuitTutorial();
  Routine closePanel();

  // Tracks that the tutorial or an ending video had stopped are not the dialog's to resume.
  std::vector<Handle<AudioSource>> paused_;
};
