#pragma once

#include <functional>
#include <vector>

// The nodes that the plane passes on its way, ending with the target. Node 0 is the start and node N week N.
// Weeks 1 to 4 and 5 to 7 lie on two roads that leave the start; each later one branches off at the week
// that `weekBefore` answers for it.
std::vector<int> beforepath(int from, int to, const std::function<int(int week)>& weekBefore);
