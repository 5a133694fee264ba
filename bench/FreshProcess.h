#pragma once

#include <functional>
#include <vector>

namespace bench {

// Measures in a child process, since the game keeps its state in statics and memory is counted by the
// process. Throws when the child fails, which has then said why.
std::vector<double> InFreshProcess(const std::function<std::vector<double>()>& measure);
double InFreshProcess(const std::function<double()>& measure);

}  // namespace bench
