/*
 * Walks the world's active objects depth first and keeps those whose running controls have tap
 * listeners and for which a pressable pixel is found. The results hold raw pointers to objects and
 * listeners, so use them before the scene changes.
 */
#include "drive/Reach.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/HitTest.h"

namespace drive {
namespace {

using namespace engine;

void Gather(std::span<Object* const> objects, std::vector<Reachable>& found) {
  for (Object* object : objects) {
    // An inactive object ends the walk here, so its children are skipped too.
    if (!object->IsActive()) continue;
    std::vector<const Signal::Listener*> listeners;
    for (const Control* control : object->FindAll<Control>()) {
      if (!control->IsRunning()) continue;
      for (const Signal* signal : control->TapSignals()) {
        for (const Signal::Listener& listener : signal->Listeners()) listeners.push_back(&listener);
      }
    }
    // An object without listeners is left out, but its children are still visited below.
    if (!listeners.empty()) {
      if (const auto pixel = FindPressablePixel(*object))
        found.push_back({object, *pixel, std::move(listeners)});
    }
    Gather(object->Children(), found);
  }
}

}  // namespace

bool Reachable::Calls(std::string_view handler) const {
  return std::ranges::any_of(listeners,
                             [&](const Signal::Listener* listener) { return listener->handler == handler; });
}

std::vector<Reachable> ControlsWithinReach() {
  std::vector<Reachable> found;
  Gather(World::Current().Roots(), found);
  return found;
}

std::string PathOf(const Object& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

}  // namespace drive
