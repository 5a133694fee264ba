#pragma once

#include "engine/core/DateTime.h"
#include "services/Engine.h"

// Whether there is a network, and what time it is there. A routine ends, unanswered, with the component that
// started it.
struct NetworkTool {
  static bool IsNetworkReachability();
  // Answers with the reachability once a real request has been tried, 2 s of game time from now.
  static Routine CheckNetwork(std::function<void(bool)> action);
  // Sets `netTime` by the time site, or else by the device's clock.
  static Routine GetNetDateTime(std::function<void(DateTime)> doneAction = nullptr);

  // The device's own local time.
  static DateTime DeviceTime();

  // Local time; the earliest date until the first answer.
  static inline DateTime netTime;
  static inline bool pingState = false;
};
