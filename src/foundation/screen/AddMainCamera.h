#pragma once

#include "services/Engine.h"

// Has the canvas on its object shown by the camera named "UICamera".
class AddMainCamera : public Component {
 private:
  void Start() override;
};
