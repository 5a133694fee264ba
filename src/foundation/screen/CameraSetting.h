#pragma once

#include "services/Engine.h"

// Publishes, when it wakes, the proportions by which the game scene is laid out.
class CameraSetting : public Component {
 public:
  // How much wider the screen is than one of 9:16.
  static inline float CameraMult = 0;
  // The width that its camera shows.
  static inline float CameraWidth = 0;

 private:
  void Awake() override;
};
