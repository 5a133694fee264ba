#include "server/Workers.h"

#include <system_error>

namespace server {

Workers::Workers(std::size_t most) : most_(most) {}

void Workers::enqueue(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  // None is started once the end has begun, so that the end's list of threads stands still.
  if (idle_ < jobs_.size() && threads_.size() < most_ && !ending_) {
    try {
      threads_.emplace_back([this] { Work(); });
      return;
    } catch (const std::system_error&) {
      // The machine has no thread to spare: the job waits for one of those there are.
      if (threads_.empty()) throw;
    }
  }
  work_.notify_one();
}

void Workers::shutdown() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    work_.wait(lock, [this] { return !jobs_.empty() || ending_; });
    --idle_;
    if (jobs_.empty()) return;
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace server
