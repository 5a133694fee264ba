#pragma once

#include <functional>

namespace engine {

// Something to do later.
using Action = std::function<void()>;

}  // namespace engine
