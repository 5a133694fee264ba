/*
 * Lists the nodes between two places on the map, adding the stops that a change of road or a
 * branch calls for.
 */
#include "menus/weekmap/Route.h"

namespace {

constexpr int kStart = 0;
constexpr int kFirstOfSecondRoad = 5;
constexpr int kFirstBranch = 8;

bool IsBranch(int node) { return node >= kFirstBranch; }
bool IsOnSecondRoad(int node) { return node >= kFirstOfSecondRoad && !IsBranch(node); }

}  // namespace

std::vector<int> beforepath(int from, int to, const std::function<int(int week)>& weekBefore) {
  std::vector<int> route;
  if (IsBranch(from)) route.push_back(weekBefore(from));
  if (IsOnSecondRoad(from) && !IsOnSecondRoad(to)) route.insert(route.end(), {kFirstOfSecondRoad, kStart});
  // From week 3 to week 6 the route is 0, 5, 6.
  if (!IsOnSecondRoad(from) && IsOnSecondRoad(to)) route.insert(route.end(), {kStart, kFirstOfSecondRoad});
  if (IsBranch(to)) route.push_back(weekBefore(to));
  route.push_back(to);
  return route;
}
