#pragma once

#include <functional>

#include "BrelvanTools/SDK/AdType.h"

namespace BrelvanTools {

// The answer to an ad request: whether it succeeded, and which network answered. Callers act on success only.
using AdResultCallback = std::function<void(bool success, AdType network)>;

}  // namespace BrelvanTools
