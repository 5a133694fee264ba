#pragma once

#include "services/Engine.h"

// Logs when the microphone may be used. It never asks for that.
class CheckPermissionScript : public Component {
 private:
  void Start() override;
};
