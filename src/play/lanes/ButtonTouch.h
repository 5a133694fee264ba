#pragma once

#include "engine/ui/controls/PointerTrigger.h"
#include "services/Engine.h"

// A pointer trigger that logs what happens to it; for finding out why a control does not answer.
class ButtonTouch : public PointerTrigger {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    PointerTrigger::OnPointerDown(event);
    Note("按下");
  }
  void OnPointerUp(const PointerEvent& event) override {
    PointerTrigger::OnPointerUp(event);
    Note("抬起");
  }
  void OnPointerExit(const PointerEvent& event) override {
    PointerTrigger::OnPointerExit(event);
    Note("离开");
  }
  void OnPointerEnter(const PointerEvent& event) override {
    PointerTrigger::OnPointerEnter(event);
    Note("进入");
  }

 private:
  void Note(std::string_view what) const { Log::Info("{}{}", what, Owner().Name()); }
};
