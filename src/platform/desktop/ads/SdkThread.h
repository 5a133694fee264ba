#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/System.h"
#include "platform/desktop/ads/DueList.h"

namespace platform {

// The thread on which the desktop's first ad network and its consent service report, as the phone's SDKs do
// on threads of their own. The main thread decides in each frame what has fallen due and waits while this
// thread reports it, so that a run repeats exactly and a caller finds each result in the same frame every
// time. The wait also hides from the thread sanitizer a caller that touches the scene from a report: such
// work must still be handed to the main thread.
class SdkThread : public engine::System {
 public:
  SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;
  // Waits for the thread to end.
  ~SdkThread() override;

  // Runs `report` on this thread once `delay` seconds of the frame clock have passed. Any thread.
  void Report(double delay, engine::Action report);
  // Runs `action` on the main thread once `delay` seconds have passed; cards are made there. Any thread.
  void Later(double delay, engine::Action action);
  // Tells `listener`, on this thread, when the application goes to the background and comes back.
  void OnAppState(std::function<void(bool inBackground)> listener);

  std::thread::id Id() const { return thread_.get_id(); }

  void Run(engine::Phase phase) override;
  void OnBackground(bool inBackground) override;

 private:
  void Work();
  // On the main thread: runs the batch here and waits for it.
  void Deliver(std::vector<engine::Action> batch);

  DueList reports_;
  DueList mainThread_;
  // The frame clock of the current frame, for the threads that may not ask the engine.
  std::atomic<double> now_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<engine::Action> batch_;
  std::vector<std::function<void(bool)>> appStateListeners_;
  int failures_ = 0;
  bool busy_ = false;
  bool stopping_ = false;

  std::thread thread_;  // Last, so that it starts after everything it uses.
};

}  // namespace platform
