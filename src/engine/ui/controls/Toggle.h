#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

// A button that a tap turns on and off.
class Toggle : public Button {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // An object that is active only while it is on.
  void SetCheckMark(Handle<Object> checkMark);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool on_ = false;
  Handle<Object> checkMark_;
};

}  // namespace engine
