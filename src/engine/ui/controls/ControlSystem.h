#pragma once

#include <vector>

#include "engine/ui/controls/Gesture.h"

namespace engine {

// Hands each frame's pointers, wheel and keys to the controls. The first control brings it into being.
class ControlSystem : public System {
 public:
  ControlSystem();

  // Lasts as long as the control does.
  void Bind(Key key, Component& control);

  void Run(Phase phase) override;
  void OnBackground(bool) override { interrupted_ = true; }

 private:
  struct Binding {
    Key key;
    Handle<Component> control;
    Receivers<PressHandler> pressed;
  };

  void FollowPointers();
  void TurnWheel();
  void ReleaseKeys();
  void PressKeys();

  const Input& input_;
  std::vector<Gesture> gestures_;
  std::vector<Binding> bindings_;
  bool interrupted_ = false;  // Keys come up because the application lost them, which is no click.
};

}  // namespace engine
