#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades its object and all below it as one, and can take them out of a pointer's reach.
class CanvasGroup : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& schema);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  // Whether the controls in it respond.
  bool interactable = true;
  // When false, pointers pass through all of it.
  bool blocksPointers = true;

 private:
  void OnAttached() override;

  float alpha_ = 1;
};

}  // namespace engine
