/*
 * Keeps entries unsorted under a mutex and sorts only those taken. The actions are returned, not
 * run, so the caller runs them without the lock and they may call Add themselves.
 */
#include "platform/desktop/ads/DueList.h"

#include <algorithm>
#include <tuple>

namespace platform {

void DueList::Add(double due, engine::Action action) {
  const std::lock_guard lock(mutex_);
  entries_.push_back({due, added_++, std::move(action)});
}

std::vector<engine::Action> DueList::TakeDue(double now) {
  std::vector<Entry> due;
  {
    const std::lock_guard lock(mutex_);
    const auto later = std::stable_partition(entries_.begin(), entries_.end(),
                                             [now](const Entry& entry) { return entry.due <= now; });
    due.assign(std::make_move_iterator(entries_.begin()), std::make_move_iterator(later));
    entries_.erase(entries_.begin(), later);
  }
  // Works on the local list after the lock is released. Entries due at 5, 3 and 5 come out as
  // second, first, third.
  std::ranges::sort(due, [](const Entry& a, const Entry& b) {
    return std::tie(a.due, a.order) < std::tie(b.due, b.order);
  });
  std::vector<engine::Action> actions;
  actions.reserve(due.size());
  for (Entry& entry : due) actions.push_back(std::move(entry.action));
  return actions;
}

}  // namespace platform
