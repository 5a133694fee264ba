/*
 * Carries actions to the main thread and away from it. Threads append to the queue under mutex_,
 * and Update takes out what is due and runs it; RunAsync starts detached threads that work through
 * a shared backlog under a lock of its own.
 */
#include "services/Loom.h"

#include <thread>

#include "engine/scene/Guard.h"
#include "services/LastingObject.h"

namespace {

// Statics are initialised before `main`, on its thread.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

void Loom::Initialize() {
  // A worker that hands over an action while a world ends must not start a queue for the next.
  if (initialized || !IsMainThread() || !World::Exists()) return;
  Loom& loom = CreateLasting<Loom>("Loom");
  const std::lock_guard lock(mutex_);
  _current = &loom;
  initialized = true;
}

Loom* Loom::Current() {
  // Must come before the lock, because Initialize takes the same mutex, which is not recursive.
  Initialize();
  const std::lock_guard lock(mutex_);
  return _current;
}

void Loom::QueueOnMainThread(Action action, float time) {
  Initialize();
  const std::lock_guard lock(mutex_);
  if (!_current) return;
  if (time == 0) return _current->_actions.push_back(std::move(action));
  // A worker counts from the time of the last batch: with now_ at 10 and a delay of 2, the action
  // is due at 12.
  const double now = IsMainThread() ? Time::Now() : _current->now_;
  _current->_delayed.push_back({now + time, std::move(action)});
}

void Loom::RunAsync(Action action) {
  Initialize();
  {
    // The main thread would stall its frame waiting here.
    const std::lock_guard lock(asyncMutex_);
    if (numThreads >= maxThreads) return waitingAsync_.push_back(std::move(action));
    ++numThreads;
  }
  std::thread(RunActions, std::move(action)).detach();
}

bool Loom::IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void Loom::RunActions(Action action) {
  while (action) {
    try {
      action();
    } catch (const std::exception&) {
      // Nobody waits for the outcome.
    }
    // Drops what the action captured before the lock is taken, and ends the loop if the backlog is
    // empty.
    action = nullptr;
    const std::lock_guard lock(asyncMutex_);
    if (waitingAsync_.empty()) {
      --numThreads;
    } else {
      action = std::move(waitingAsync_.front());
      waitingAsync_.pop_front();
    }
  }
}

void Loom::OnDisable() {
  const std::lock_guard lock(mutex_);
  // initialized stays true here, so Initialize makes no second queue until OnDestroy clears it.
  if (_current == this) _current = nullptr;
}

void Loom::OnDestroy() {
  const std::lock_guard lock(mutex_);
  if (_current == this) _current = nullptr;
  initialized = false;
}

void Loom::Update() {
  // The batch runs without the lock, so an action may queue another, which then waits for the next
  // frame.
  TakeBatch();
  for (const Action& action : _currentActions) Guard(this, "queued action", action);
  for (const DelayedQueueItem& item : _currentDelayed) Guard(this, "delayed action", item.action);
  _currentActions.clear();
  _currentDelayed.clear();
}

void Loom::TakeBatch() {
  const std::lock_guard lock(mutex_);
  now_ = Time::Now();
  _currentActions.swap(_actions);
  const auto isDue = [&](const DelayedQueueItem& item) { return item.time <= now_ + Time::kTolerance; };
  for (DelayedQueueItem& item : _delayed) {
    if (isDue(item)) _currentDelayed.push_back(std::move(item));
  }
  std::erase_if(_delayed, isDue);
}
