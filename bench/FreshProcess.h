#pragma once

#include <functional>

namespace bench {

// Measures in a child process, since the game keeps its state in statics and memory is counted by the
// process. Throws when the child fails, which has then said why.
double InFreshProcess(const std::function<double()>& measure);

}  // namespace bench
