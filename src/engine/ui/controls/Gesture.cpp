/*
 * Decides what one pointer's movements mean. The press chooses who may be pressed and who may be
 * dragged; moving can then end the press or start a drag, and the release sends the click if
 * neither a drag nor a cancellation prevents it. Hovering is tracked alongside.
 */
#include "engine/ui/controls/Gesture.h"

#include <glm/geometric.hpp>

#include "engine/host/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// How far a finger may wander and still tap, as a share of the screen's width.
constexpr float kTapSlop = 0.02f;

}  // namespace

void Gesture::Follow(const Pointer& pointer) {
  const PointerEvent event{pointer.id, pointer.position, pointer.delta};
  if (pointer.state == Pointer::State::Pressed) return Begin(event);
  Move(event);
  if (pointer.state == Pointer::State::Released) End(event, pointer.cancelled);
}

void Gesture::Begin(const PointerEvent& event) {
  Object* hit = HitTest(event.position);
  pressed_ = Receivers<PressHandler>::From(PressTargetAt(event.position));
  draggable_ = Receivers<DragHandler>::From(hit);
  Hover(hit, event);
  pressed_.Send(&PressHandler::OnPointerDown, event);
  // Touching a list that still glides takes hold of it at once, without the usual distance.
  if (draggable_.Any(&DragHandler::IsGliding)) BeginDrag(event);
}

void Gesture::Move(const PointerEvent& event) {
  if (pressed_.Owner() && !PressStillHolds(event.position)) pressed_.End(&PressHandler::OnPointerUp, event);
  // What was dragged may vanish or be switched off on the way. `dragging_` stays set, so the rest
  // of the gesture can neither click nor start another drag.
  if (!draggable_.AreRunning()) {
    if (dragging_) draggable_.Send(&DragHandler::OnEndDrag, event);
    draggable_ = {};
  }
  // The checks above must run even for a resting pointer, as the interface can change beneath it.
  if (event.delta == Vec2(0)) return;

  Hover(HitTest(event.position), event);
  // Measured straight from the start, not along the path: on a screen 1000 pixels wide, it takes
  // more than 20.
  const bool far = glm::distance(event.position, start_) > kTapSlop * Service<Screen>().size.x;
  // From where the pointer was, so that this frame's movement counts.
  if (!dragging_ && far && draggable_.Owner()) BeginDrag({pointerId_, event.position - event.delta});
  if (dragging_) draggable_.Send(&DragHandler::OnDrag, event);
}

void Gesture::End(const PointerEvent& event, bool cancelled) {
  // Settled before OnPointerUp is sent, as its handlers may change what lies under the pointer.
  const bool clicked = !cancelled && !dragging_ && PressTargetAt(event.position) == pressed_.Owner();
  pressed_.Send(&PressHandler::OnPointerUp, event);
  if (clicked && pressed_.AreRunning()) pressed_.Send(&PressHandler::OnPointerClick, event);
  if (dragging_) draggable_.Send(&DragHandler::OnEndDrag, event);
  Hover(nullptr, event);
}

void Gesture::Hover(Object* hit, const PointerEvent& event) {
  const auto now = Receivers<HoverHandler>::From(hit);
  // Moving about within the same receiver sends nothing.
  if (now.Owner() == hovered_.Owner()) return;
  hovered_.Send(&HoverHandler::OnPointerExit, event);
  hovered_ = now;
  hovered_.Send(&HoverHandler::OnPointerEnter, event);
}

void Gesture::BeginDrag(const PointerEvent& event) {
  dragging_ = true;
  const Object* pressed = pressed_.Owner();
  // Dragging a list by a button inside it ends the button's press. The press goes on if the
  // dragged object lies within the pressed one. `draggable_` must have an owner here, which both
  // callers check.
  if (pressed && !draggable_.Owner()->IsWithin(*pressed)) pressed_.End(&PressHandler::OnPointerUp, event);
  draggable_.Send(&DragHandler::OnBeginDrag, event);
}

// A finger may slide off what it holds, but that must stay within some finger's reach.
bool Gesture::PressStillHolds(Vec2 position) const {
  const Object* pressed = pressed_.Owner();
  // The exact pixel is tried first, as the search may take many hit tests.
  return pressed_.AreRunning() && (PressTargetAt(position) == pressed || FindPressablePixel(*pressed));
}

}  // namespace engine
