/*
 * Plays the frame's input to the controls in the input phase. Each pointer has a Gesture from
 * press to release, and the wheel goes to whatever lies under it. A bound key acts as a finger on
 * its control: the binding keeps the receivers from the press until ReleaseKeys lets them go.
 */
#include "engine/ui/controls/ControlSystem.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

// Asking for the input here also makes it run before this.
ControlSystem::ControlSystem() : input_(Service<Input>()) {}

void ControlSystem::Bind(Key key, Component& control) { bindings_.push_back({key, control, {}}); }

void ControlSystem::Run(Phase phase) {
  if (phase != Phase::Input) return;
  std::erase_if(bindings_, [](const Binding& binding) { return !binding.control; });
  ReleaseKeys();
  FollowPointers();
  TurnWheel();
  PressKeys();
}

void ControlSystem::FollowPointers() {
  for (const Pointer& pointer : input_.Pointers()) {
    if (pointer.state == Pointer::State::Pressed) gestures_.emplace_back(pointer);
    const auto gesture = std::ranges::find(gestures_, pointer.id, &Gesture::PointerId);
    // A pointer whose press was not seen here has no gesture and is ignored.
    if (gesture == gestures_.end()) continue;
    gesture->Follow(pointer);
    // Erased only after Follow has sent the closing events.
    if (pointer.state == Pointer::State::Released) gestures_.erase(gesture);
  }
}

void ControlSystem::TurnWheel() {
  if (input_.Wheel() == 0) return;
  const PointerEvent event{.position = input_.WheelPosition(), .wheel = input_.Wheel()};
  Receivers<WheelHandler>::From(HitTest(event.position)).Send(&WheelHandler::OnScroll, event);
}

// Here and below a handler may add bindings, so none is held by reference across a call.
void ControlSystem::ReleaseKeys() {
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    const auto [key, control, pressed] = bindings_[index];
    if (!pressed.Owner()) continue;
    // A control that is switched off or wholly covered loses its press even while the key stays
    // down, and gets no click.
    const bool reachable = pressed.AreRunning() && FindPressablePixel(*pressed.Owner());
    if (reachable && input_.IsHeld(key)) continue;
    bindings_[index].pressed = {};
    pressed.Send(&PressHandler::OnPointerUp, {});
    // Asked again, since the handler of OnPointerUp may have switched the control off.
    const bool clicked = reachable && !interrupted_ && pressed.AreRunning();
    if (clicked) pressed.Send(&PressHandler::OnPointerClick, {});
  }
  // Cleared even if no key was held, so that it spoils no later click.
  interrupted_ = false;
}

void ControlSystem::PressKeys() {
  // The count is taken beforehand, so a binding added by a handler waits for a later run.
  for (std::size_t index = 0, count = bindings_.size(); index < count; ++index) {
    Component& control = *bindings_[index].control;
    if (!input_.WentDown(bindings_[index].key) || !control.IsRunning()) continue;
    // Keeps a key from reaching a control that a finger could not, such as one behind a dialog.
    if (!FindPressablePixel(control.Owner())) continue;
    const auto pressed = bindings_[index].pressed = Receivers<PressHandler>::From(&control.Owner());
    pressed.Send(&PressHandler::OnPointerDown, {});
  }
}

}  // namespace engine
