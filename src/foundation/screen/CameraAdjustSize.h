#pragma once

#include "services/Engine.h"

// Sizes its camera by the shape of the screen, keeps it for the whole run, and sets the quality level.
class CameraAdjustSize : public Component {
 public:
  void Init();

 private:
  void Awake() override;
};
