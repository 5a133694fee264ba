#pragma once

#include "foundation/ui/UIBase.h"

// What the pause and revive dialogs share: the two ways out of a song.
class SongDialog : public UIBase {
 protected:
  void OnEnable() override { isBusy = false; }

  // True only the first time in a showing. From then on the dialog is busy, and its buttons do nothing.
  bool BeginLeaving() { return !std::exchange(isBusy, true); }
  // Resets the run before a restart.
  void ReiveInit();
  void GiveUp();
};
