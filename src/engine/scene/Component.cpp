/*
 * Drives a component's life from two conditions, its own enabled flag and whether its owner is
 * active. Sync compares them with what was last reported and calls the hooks that are due; Finish
 * ends with OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Guard.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Routine CallAfter(double seconds, Action action) {
  co_await Seconds(seconds);
  // The coroutine holds its own copy of the action, so it outlives the caller.
  action();
}

}  // namespace

std::string Component::ClassName() const { return TypeName(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (awake_) Sync();
}

bool Component::IsRunning() const { return live_ && owner_->IsActive(); }

RoutineId Component::StartRoutine(Routine routine) {
  // With an inactive owner the routine is dropped and an empty id returned.
  return owner_->IsActive() ? Service<RoutineRunner>().Start(*this, std::move(routine)) : RoutineId{};
}

RoutineId Component::After(double seconds, Action action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineId routine) { Service<RoutineRunner>().Stop(routine); }

void Component::StopAllRoutines() {
  if (routineCount_ > 0) Service<RoutineRunner>().StopAll(*this);
}

void Component::Sync() {
  if (!awake_ && owner_->IsActive()) {
    // Set before the hook, so that SetEnabled within Awake reaches Sync without waking it twice.
    awake_ = true;
    Guard(this, "Awake", [this] { Awake(); });
  }
  const bool wanted = enabled_ && owner_->IsActive();
  // Even when live already: one taken out of a doomed branch may have missed its start.
  if (wanted) World::Current().Enlist(*this);
  if (wanted == live_) return;
  live_ = wanted;
  if (live_) {
    Guard(this, "OnEnable", [this] { OnEnable(); });
  } else {
    Guard(this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::Finish() {
  Sync();
  // OnDestroy runs once, and only after an Awake.
  if (std::exchange(awake_, false)) Guard(this, "OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
