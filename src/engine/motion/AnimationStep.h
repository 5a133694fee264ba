#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

// A component that moves on in the animation phase, after every update and value animation.
class Animated {
 public:
  virtual void Advance(float seconds) = 0;

 protected:
  ~Animated() = default;
};

// Advances the animated components that are running.
class AnimationStep : public System {
 public:
  // For as long as it lives.
  template <class T>
  void Add(T& component) {
    entries_.push_back({Handle<Component>(component), &component});
  }

  void Run(Phase phase) override;

 private:
  struct Entry {
    Handle<Component> component;
    Animated* animated;
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
