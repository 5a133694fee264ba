/*
 * Runs routines from one wait to the next. Start gives a routine a slot and steps it at once;
 * after each step the routine is either finished and its slot freed, or parked as a Waiter in the
 * list or timer queue that suits its wait. Run collects the waiters that are due and steps them in
 * the order their routines were started. Stopping raises the slot's generation, so ids and waiters
 * left behind no longer match.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace engine {

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine.frame_) return {};
  if (free_.empty()) {
    free_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  Slot& slot = slots_[free_.back()];
  const RoutineId id{{free_.back(), slot.generation}};
  free_.pop_back();

  slot.position = {routine.frame_, {}};
  // The promise writes each new wait straight into the slot, so the slot must not move while its
  // routine lives.
  routine.frame_.promise().position = &slot.position;
  slot.routine = std::move(routine);
  slot.owner = &owner;
  slot.order = ++started_;
  ++owner.routineCount_;
  Step(id);
  return id;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return id.slot < slots_.size() && slots_[id.slot].generation == id.generation;
}

void RoutineRunner::Stop(RoutineId id) {
  if (!IsRunning(id)) return;
  Slot& slot = slots_[id.slot];
  ++slot.generation;
  --std::exchange(slot.owner, nullptr)->routineCount_;
  // A routine that stops itself is still on its own frame; Step frees the slot once it has
  // returned.
  if (!slot.executing) Free(id.slot);
}

void RoutineRunner::StopAll(Component& owner) {
  for (std::uint32_t index = 0; owner.routineCount_ > 0 && index < slots_.size(); ++index) {
    if (slots_[index].owner == &owner) Stop({{index, slots_[index].generation}});
  }
}

void RoutineRunner::Run(Phase phase) {
  if (phase == Phase::Routines) {
    due_.swap(everyFrame_);
    TakeDue(gameTimers_, Time::Now());
    TakeDue(realTimers_, Time::RealNow());
    StepDue(false);
  } else if (phase == Phase::EndOfFrame) {
    due_.swap(endOfFrame_);
    StepDue(true);
  }
}

void RoutineRunner::TakeDue(Timers& timers, double now) {
  for (; !timers.empty() && timers.top().due <= now + Time::kTolerance; timers.pop()) {
    due_.push_back(timers.top());
  }
}

void RoutineRunner::StepDue(bool atEndOfFrame) {
  std::ranges::sort(due_, {}, &Waiter::order);
  for (const Waiter& waiter : due_) {
    // Parked in this very frame, so it is held over: a NextFrame() begun in frame 7 is due at
    // once, but goes on in frame 8. Waits for the end of the frame skip this test.
    if (!atEndOfFrame && waiter.frame == Time::Frame()) {
      everyFrame_.push_back(waiter);
    } else if (IsRunning(waiter.id)) {
      Step(waiter.id);
    }
  }
  due_.clear();
}

void RoutineRunner::Step(RoutineId id) {
  Slot& slot = slots_[id.slot];
  const Routine::Frame outermost = slot.routine.frame_;
  slot.executing = true;
  const bool succeeded = Guard(slot.owner, "routine", [&] {
    const auto& condition = slot.position.wait.condition;
    // A condition that does not hold leaves the wait as it was, to be parked again. Asking it may
    // also have stopped the routine.
    if (condition && !(condition() && IsRunning(id))) return;
    slot.position.frame.resume();
    if (outermost.promise().failure) std::rethrow_exception(outermost.promise().failure);
  });
  // Cleared before the Stop below, which would otherwise leave the slot unfreed.
  slot.executing = false;

  if (!IsRunning(id)) {
    Free(id.slot);
  } else if (!succeeded || outermost.done()) {
    Stop(id);
  } else {
    Park(id);
  }
}

void RoutineRunner::Park(RoutineId id) {
  const Slot& slot = slots_[id.slot];
  const Wait& wait = slot.position.wait;
  const double seconds = wait.seconds > 0 ? wait.seconds : 0;
  const auto waiter = [&](double due) { return Waiter{due, slot.order, Time::Frame(), id}; };
  switch (wait.kind) {
    case Wait::Kind::GameTime: gameTimers_.push(waiter(Time::Now() + seconds)); break;
    case Wait::Kind::RealTime: realTimers_.push(waiter(Time::RealNow() + seconds)); break;
    case Wait::Kind::Condition: everyFrame_.push_back(waiter(0)); break;
    case Wait::Kind::EndOfFrame: endOfFrame_.push_back(waiter(0)); break;
  }
}

void RoutineRunner::Free(std::uint32_t index) {
  slots_[index].position = {};
  slots_[index].routine = {};
  // Offered for reuse last, since destroying the routine's variables may start another routine,
  // which must not take this slot yet.
  free_.push_back(index);
}

}  // namespace engine
