#pragma once

#include "services/Engine.h"

// Fades its sprite to the alpha that the chart asks for.
class eventbgfade : public Component {
 private:
  void Awake() override;
};
