#pragma once

#include "services/Engine.h"

// The in-song display and score keeper.
class GameDataUI : public Component {
 public:
  // The player's notes that have come into reach.
  static inline float CurNoteNum = 0;
  // The opponent's share of the health bar.
  static inline float otherValue = 0.5f;
  static inline bool GameEnd = false;
};
