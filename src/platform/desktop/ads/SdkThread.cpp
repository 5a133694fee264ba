#include "platform/desktop/ads/SdkThread.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace platform {

using namespace engine;

SdkThread::SdkThread() : thread_([this] { Work(); }) {}

SdkThread::~SdkThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SdkThread::Report(double delay, Action report) { reports_.Add(now_ + delay, std::move(report)); }

void SdkThread::Later(double delay, Action action) { mainThread_.Add(now_ + delay, std::move(action)); }

void SdkThread::OnAppState(std::function<void(bool inBackground)> listener) {
  const std::lock_guard lock(mutex_);
  appStateListeners_.push_back(std::move(listener));
}

void SdkThread::Run(Phase phase) {
  if (phase != Phase::Update) return;
  now_ = Time::RealNow();
  for (Action& action : mainThread_.TakeDue(now_)) Guard(nullptr, "a sample ad", action);
  if (std::vector<Action> batch = reports_.TakeDue(now_); !batch.empty()) Deliver(std::move(batch));
}

void SdkThread::OnBackground(bool inBackground) {
  std::vector<std::function<void(bool)>> listeners;
  {
    const std::lock_guard lock(mutex_);
    listeners = appStateListeners_;
  }
  // No frame runs in the background, so both changes reach the listeners when the game comes back.
  for (auto& listener : listeners) Report(0, [listener, inBackground] { listener(inBackground); });
}

void SdkThread::Deliver(std::vector<Action> batch) {
  std::unique_lock lock(mutex_);
  batch_ = std::move(batch);
  busy_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !busy_; });
  // The engine counts what fails in a frame; only the main thread may tell it.
  for (; failures_ > 0; --failures_) World::Current().CountFailure();
}

void SdkThread::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (stopping_) return;
    std::vector<Action> batch = std::move(batch_);
    batch_.clear();
    // A report may ask for the next one, which takes the lists' own locks, never this one.
    lock.unlock();
    int failed = 0;
    for (Action& report : batch) {
      try {
        report();
      } catch (const std::exception& failure) {
        log::Error("A sample ad's report failed: {}", failure.what());
        ++failed;
      }
    }
    lock.lock();
    failures_ += failed;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace platform
