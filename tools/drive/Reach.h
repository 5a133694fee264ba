#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

namespace drive {

// A control that a finger could tap now, where, and what the tap would call.
struct Reachable {
  engine::Object* object = nullptr;
  engine::Vec2 pixel;
  std::vector<const engine::Signal::Listener*> listeners;

  bool Calls(std::string_view handler) const;
};

// Every control on the screen that a finger could reach, depth first from the roots, as the game would find
// them under a finger.
std::vector<Reachable> ControlsWithinReach();

// "Root/Child/Grandchild".
std::string PathOf(const engine::Object& object);

}  // namespace drive
