#pragma once

#include <bitset>

#include "engine/scene/Guard.h"
#include "engine/ui/controls/HitTest.h"
#include "engine/ui/controls/PointerRoles.h"

namespace engine {

// The components of one object that take part in a gesture. Those that heard it begin also hear it end.
template <class Role>
class Receivers {
 public:
  // The nearest on or above `hit`. There are none if a group has switched them off.
  static Receivers From(Object* hit) {
    for (Object* object = hit; object; object = object->Parent()) {
      const Receivers found = On(*object);
      if (found.Owner()) return GroupsAllowInteraction(*object) ? found : Receivers();
    }
    return {};
  }

  // Null when there are none.
  Object* Owner() const { return object_.Get(); }

  bool AreRunning() const {
    bool running = Owner() != nullptr;
    ForEach([&](Component& component, Role&) { running = running && component.IsRunning(); });
    return running;
  }

  bool Any(bool (Role::*question)() const) const {
    bool any = false;
    ForEach([&](Component&, Role& role) { any = any || (role.*question)(); });
    return any;
  }

  void Send(void (Role::*method)(const PointerEvent&), const PointerEvent& event) const {
    ForEach([&](Component& component, Role& role) {
      if (!component.Owner().IsDoomed()) Guard(&component, "input", [&] { (role.*method)(event); });
    });
  }

  // Sends the last event of the gesture, and forgets them.
  void End(void (Role::*method)(const PointerEvent&), const PointerEvent& event) {
    std::exchange(*this, {}).Send(method, event);
  }

 private:
  static Receivers On(Object& object) {
    Receivers found;
    const auto components = object.Components();
    for (std::size_t index = 0; index < components.size(); ++index) {
      if (components[index]->IsRunning() && dynamic_cast<Role*>(components[index].get()))
        found.chosen_.set(index);
    }
    if (found.chosen_.any()) found.object_ = object;
    return found;
  }

  template <class Visit>
  void ForEach(const Visit& visit) const {
    for (std::size_t index = 0; object_ && (chosen_ >> index).any(); ++index) {
      Component& component = *object_->Components()[index];
      if (chosen_[index]) visit(component, dynamic_cast<Role&>(component));
    }
  }

  Handle<Object> object_;
  std::bitset<64> chosen_;  // By place among the object's components, which never changes.
};

}  // namespace engine
