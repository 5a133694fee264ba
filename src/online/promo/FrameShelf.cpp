/*
 * Keeps decoded animations in a vector from oldest to newest: a hit and a new entry both go to the
 * back, so making room takes from the front. The byte total changes with each insertion and
 * removal, since the bound is checked against it alone.
 */
#include "online/promo/FrameShelf.h"

#include <algorithm>

#include "engine/render/Texture.h"

std::shared_ptr<FrameShelf> FrameShelf::Shared() {
  static std::weak_ptr<FrameShelf> living;
  std::shared_ptr<FrameShelf> shelf = living.lock();
  if (!shelf) living = shelf = std::make_shared<FrameShelf>();
  return shelf;
}

std::shared_ptr<const FrameShelf::Animation> FrameShelf::Find(const std::string& key) {
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  if (found == entries_.end()) return nullptr;
  // Shown again, so it is the last to go.
  std::rotate(found, found + 1, entries_.end());
  return entries_.back().animation;
}

void FrameShelf::Keep(const std::string& key, std::shared_ptr<const Animation> animation) {
  if (const auto old = std::ranges::find(entries_, key, &Entry::key); old != entries_.end()) {
    bytes_ -= old->bytes;
    entries_.erase(old);
  }
  std::size_t bytes = 0;
  for (const Frame& frame : animation->frames) {
    const Vec2 size = frame.texture->Size();
    // Four bytes a pixel: a frame of 100 by 100 counts 40,000, so ten of them take 400,000 of the
    // 33,554,432 allowed.
    bytes += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  }
  entries_.push_back({key, std::move(animation), bytes});
  bytes_ += bytes;
  // The newest stays, however large.
  while (bytes_ > kMaxBytes && entries_.size() > 1) {
    bytes_ -= entries_.front().bytes;
    entries_.erase(entries_.begin());
  }
}
