/*
 * Runs animations from a pool of reusable slots. Start takes a free slot, stamps it with a new
 * serial and returns a handle made of both; Run steps the slots in use, in the order of used_, and
 * then lets Recycle take back those that are over. A slot's number is in either used_ or free_,
 * and its playback is emptied only on the way from one to the other.
 */
#include "engine/motion/TweenPool.h"

#include "engine/scene/World.h"

namespace engine {

Tween TweenPool::Start(const Tracked& target, std::unique_ptr<Track> track, float seconds) {
  if (free_.empty()) {
    free_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  const std::uint32_t index = used_.emplace_back(free_.back());
  free_.pop_back();

  Slot& slot = slots_[index];
  slot.serial = ++lastSerial_;
  slot.playback.Start(target, std::move(track), seconds);
  return {index, slot.serial};
}

Playback* TweenPool::Find(Tween tween) {
  TweenPool* pool = World::FindService<TweenPool>();
  if (!pool || tween.slot_ >= pool->slots_.size()) return nullptr;
  Slot& slot = pool->slots_[tween.slot_];
  // The index alone is not enough, since the slot may hold a later animation by now; that one has
  // a higher serial, so the old handle yields null.
  return slot.serial == tween.serial_ && slot.playback.IsRunning() ? &slot.playback : nullptr;
}

void TweenPool::ForEachOf(const Tracked& target, void (Playback::*operation)()) {
  const SlotId id = target.Id();
  // An operation may lead to new starts that grow used_, so this goes by index and stops at the
  // count taken beforehand.
  for (std::size_t i = 0, count = used_.size(); i < count && Tracked::IsAlive(id); ++i) {
    Playback& playback = slots_[used_[i]].playback;
    if (playback.BelongsTo(target) && !playback.IsPart()) (playback.*operation)();
  }
}

void TweenPool::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  // What a callback starts waits for the next frame: this frame's time has been spent.
  for (std::size_t i = 0, count = used_.size(); i < count; ++i) {
    Playback& playback = slots_[used_[i]].playback;
    if (!playback.IsPart()) playback.Step();
  }
  Recycle();
}

// The only place where a slot is emptied, so no callback is destroyed while it runs.
void TweenPool::Recycle() {
  const std::size_t firstFreed = free_.size();
  std::erase_if(used_, [this](std::uint32_t index) {
    const bool over = slots_[index].playback.IsOver();
    if (over) free_.push_back(index);
    return over;
  });
  // Clears just what this call freed: with 3 slots free before and 2 ending now, entries 3 and 4.
  for (std::size_t i = firstFreed; i < free_.size(); ++i) slots_[free_[i]].playback.Clear();
}

}  // namespace engine
