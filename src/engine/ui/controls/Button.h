#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

// Calls its handlers when it is tapped. Being pressed or switched off shows only in how it is drawn, so its
// colours and its scale remain the game's to set.
class Button : public Control, public PressHandler {
 public:
  static void Describe(Schema<Button>& schema);

  // One that is not still catches pointers.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  std::vector<const Signal*> TapSignals() const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  Signal onClick;
  // Whether it shows being pressed or switched off.
  bool feedback = true;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Show();

  bool interactable_ = true;
  int holders_ = 0;
  float depth_ = 0;  // From 0 at rest to 1 when pressed.
};

}  // namespace engine
