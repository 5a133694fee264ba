#pragma once

// Vibration, and a log for developers that stays silent.
struct Utility {
  // Only on a phone. The caller minds the player's vibration switch.
  static void Vibrate(int milliseconds);
  static void DebugLog(const auto& /*message*/) {}
};
