#pragma once

#include <deque>
#include <queue>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace engine {

class Component;

// Steps the routines of all components. One that waits for a time costs nothing until it is due.
class RoutineRunner : public System {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(Component& owner);
  bool IsRunning(RoutineId id) const;

  void Run(Phase phase) override;

 private:
  struct Slot {
    Routine routine;
    Routine::Position position;
    Component* owner = nullptr;
    std::uint64_t order = 0;
    std::uint32_t generation = 1;
    // A routine that is stopped from inside itself is only taken apart once it has suspended.
    bool executing = false;
  };

  struct Waiter {
    double due = 0;
    std::uint64_t order = 0;
    std::uint64_t frame = 0;
    RoutineId id;

    bool operator>(const Waiter& other) const { return due > other.due; }
  };
  using Timers = std::priority_queue<Waiter, std::vector<Waiter>, std::greater<>>;

  void TakeDue(Timers& timers, double now);
  void StepDue(bool atEndOfFrame);
  void Step(RoutineId id);
  void Park(RoutineId id);
  void Free(std::uint32_t index);

  std::deque<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint64_t started_ = 0;
  Timers gameTimers_;
  Timers realTimers_;
  std::vector<Waiter> everyFrame_;
  std::vector<Waiter> endOfFrame_;
  std::vector<Waiter> due_;
};

}  // namespace engine
