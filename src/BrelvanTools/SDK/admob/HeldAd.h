#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "BrelvanTools/SDK/MainThread.h"

namespace BrelvanTools {

// The one advertisement that a format of the first ad network holds. A load that ends on the SDK's thread
// replaces it while the main thread reads, shows or destroys it, so a lock guards it; no call into an ad is
// made while the lock is held.
template <class Ad>
class HeldAd {
 public:
  // Null when none is held.
  std::shared_ptr<Ad> Get() const {
    const std::lock_guard lock(mutex_);
    return ad_;
  }
  // Holds none from now on, and answers the one that was held.
  std::shared_ptr<Ad> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(ad_, nullptr);
  }
  // Holds `ad`. With two loads under way at once the later result wins, and the one it replaces is destroyed
  // on the main thread.
  void Replace(std::unique_ptr<Ad> ad) {
    std::shared_ptr<Ad> replaced;
    {
      const std::lock_guard lock(mutex_);
      replaced = std::exchange(ad_, std::move(ad));
    }
    if (replaced) OnMainThread([replaced] { replaced->Destroy(); });
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<Ad> ad_;
};

}  // namespace BrelvanTools
