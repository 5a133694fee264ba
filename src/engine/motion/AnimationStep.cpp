/*
 * In the animation phase, drops entries whose component handle has gone empty, then advances the
 * components that are running.
 */
#include "engine/motion/AnimationStep.h"

#include "engine/core/Time.h"
#include "engine/scene/Guard.h"

namespace engine {

void AnimationStep::Run(Phase phase) {
  if (phase != Phase::Animation) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    // Copied by value, since Advance may register more components and reallocate entries_.
    const auto [component, animated] = entries_[index];
    if (component->IsRunning()) {
      Guard(component.Get(), "animation", [target = animated] { target->Advance(Time::Delta()); });
    }
  }
}

}  // namespace engine
