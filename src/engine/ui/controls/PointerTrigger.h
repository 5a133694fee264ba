#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

// Calls a handler for each thing that a pointer does to it. Every finger and key that presses it gives a
// down; the one up comes when the last lets go, or when it is disabled or covered.
class PointerTrigger : public Control, public PressHandler, public HoverHandler {
 public:
  static void Describe(Schema<PointerTrigger>& schema);

  std::vector<const Signal*> TapSignals() const override { return {&onDown, &onUp, &onClick}; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { onClick(); }

  Signal onDown;
  Signal onUp;
  Signal onClick;

 protected:
  void OnDisable() override;

 private:
  int holders_ = 0;
};

}  // namespace engine
