#pragma once

#include <cstdint>

namespace bench {

// How often this thread has called `new` so far.
std::uint64_t Allocations();

}  // namespace bench
