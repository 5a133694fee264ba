#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

// A button that a tap turns on and off.
class Toggle : public Button {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool IsOn() const { return on_; }
  // Calls `onChanged` if it is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  // An object that is active only while it is on.
  void SetCheckMark(Handle<Object> checkMark);

  std::vector<const Signal*> TapSignals() const override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal onChanged;

 private:
  bool on_ = false;
  Handle<Object> checkMark_;
};

}  // namespace engine
