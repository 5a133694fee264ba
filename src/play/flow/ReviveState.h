#pragma once

#include "foundation/records/GameConfig.h"

// What the song needs to know of the revive dialog, which derives from this.
struct ReviveState {
  static inline int revivenum = GameConfig::ReviveNum;  // Revives left.
  static inline bool IsRevive = false;                  // The dialog is up.
};
