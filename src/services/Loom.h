#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "services/Engine.h"

// Lets any thread hand an action to the main thread, which runs it in the next frame.
class Loom : public Component {
 public:
  static constexpr int maxThreads = 8;

  // The first call in a world must come from the main thread. Later ones do nothing.
  static void Initialize();
  // Null once it has been disabled. Only the main thread may use the answer.
  static Loom* Current();

  // `time` is a delay in seconds of game time. Without a queue the action is dropped.
  static void QueueOnMainThread(Action action, float time = 0);
  // Runs the action on another thread, and returns at once: while `maxThreads` are busy, it waits its turn
  // for the first of them to be free. Its failure is swallowed.
  static void RunAsync(Action action);
  // Whether the caller is the thread that runs the frames.
  static bool IsMainThread();

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  // Runs `action`, then those waiting their turn, until none is left.
  static void RunActions(Action action);

  void OnDisable() override;
  // The world is ending, so that the next one has a queue of its own.
  void OnDestroy() override;
  void Update() override;
  void TakeBatch();

  // Guards `_current` with its lists and clock, so that no thread appends to a queue that is ending.
  static inline std::mutex mutex_;
  static inline Loom* _current = nullptr;
  static inline std::atomic<bool> initialized = false;
  // Guards the count of threads at work and the actions waiting for one.
  static inline std::mutex asyncMutex_;
  static inline int numThreads = 0;
  static inline std::deque<Action> waitingAsync_;

  double now_ = Time::Now();  // The game time, for threads that may not ask the engine.
  std::vector<Action> _actions;
  std::vector<DelayedQueueItem> _delayed;
  std::vector<Action> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};
