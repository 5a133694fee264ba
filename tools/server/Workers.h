#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// The server's workers, one more whenever all are busy, up to a bound: a client that reads its answer slowly
// keeps one of them, but the next client finds another. Past the bound, requests wait their turn. A worker,
// once started, stays until the end, idle, so that a busy moment costs threads only once.
class Workers : public httplib::TaskQueue {
 public:
  explicit Workers(std::size_t most);

  void enqueue(std::function<void()> job) override;
  // Does what is waiting, then ends every worker.
  void shutdown() override;

 private:
  void Work();

  const std::size_t most_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::deque<std::function<void()>> jobs_;
  std::size_t idle_ = 0;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server
