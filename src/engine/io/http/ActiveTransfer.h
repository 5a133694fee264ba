#pragma once

#include <atomic>

namespace engine {

// Counts as one of Http::ActiveTransfers for as long as it lives.
class ActiveTransfer {
 public:
  ActiveTransfer() { ++count_; }
  ActiveTransfer(const ActiveTransfer&) = delete;
  ActiveTransfer& operator=(const ActiveTransfer&) = delete;
  ~ActiveTransfer() { --count_; }

  static int Count() { return count_; }

 private:
  static inline std::atomic<int> count_ = 0;
};

}  // namespace engine
