#include "engine/core/Heap.h"

#include <malloc.h>

namespace engine {

void ReturnLargeBlocks() {
  // A fixed threshold, since the allocator otherwise raises it after each large block freed, and the next
  // pictures then stay in the heap for good.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace engine
