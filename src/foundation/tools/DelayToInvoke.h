#pragma once

#include <functional>

#include "services/Engine.h"

// Routines that make one call later. Start one on a component; it ends silently with that component's object.
struct DelayToInvoke {
  // In game time, and never within the same frame.
  static Routine DelayToInvokeDo(Action action, float delaySeconds);
  // Asks once a frame.
  static Routine DelayToInvokeDo(Action action, std::function<bool()> predicate);
  static Routine DelayToInvokeDo_EndOfFrame(Action action);
};
