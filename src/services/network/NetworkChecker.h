#pragma once

#include "services/Engine.h"

// Finds out whether the internet answers, by asking the probe sites of the settings in turn.
struct NetworkChecker {
  static Routine CheckGoogleConnectivity(std::function<void(bool)> onComplete);
  static std::vector<std::string> commonurls();

  // Moves on after every failure.
  static inline int urlindex = 0;
};
