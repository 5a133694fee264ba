#pragma once

#include "menus/dialogs/SongDialog.h"
#include "play/flow/ReviveState.h"

// Opens when the player has failed. It counts the failure, and offers a revive for a video, a retry, an easy
// restart from the second failure on, and, a little later, giving up.
class RevivePanel : public SongDialog, public ReviveState {
 public:
  static void Describe(Schema<RevivePanel>& schema);

  void onReviveBtn();
  void AgainGameBtn();
  void EasyBtnOnClick();
  void ClossPevivePanel();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void DoAnimi();
  void DoOutAnimi();
  void FailNumData();
  void ReviveAndHide();
  void ReviveGame();
  void Easyvoid();
  void PrepareRetry();

  Handle<Image> Bg;
  Handle<Object> Freerevirebtn;  // The group that slides in.
  Handle<Object> Clossbtn;
  Handle<Button> adButton;
  Handle<Object> easybtn;
  Handle<Object> easytip;
};
