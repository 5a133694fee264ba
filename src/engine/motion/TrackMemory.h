#pragma once

#include <memory_resource>

namespace engine {

// Recycled memory for tracks and what they hold. Never freed, so it outlives a world that is a static.
inline std::pmr::memory_resource& TrackMemory() {
  static auto* memory = new std::pmr::unsynchronized_pool_resource;
  return *memory;
}

}  // namespace engine
