#pragma once

#include "services/Engine.h"

// Sweeps a highlight across an image, endlessly.
class UIShiny : public Component {
 public:
  enum class MoveMethod { Horizontal, Vertical };

  static void Describe(Schema<UIShiny>& schema);

 private:
  void Start() override;
  void Update() override;
  int Axis() const { return moveMethod == MoveMethod::Horizontal ? 0 : 1; }
  void Place(float along);

  Handle<Image> rootImage;
  Handle<Image> rightImage;  // The stripe.
  MoveMethod moveMethod = MoveMethod::Horizontal;
  float speed = 5;   // Hundreds of units a second.
  float reach_ = 0;  // The root's width or height.
};
