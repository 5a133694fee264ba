/*
 * Compares the routes that beforepath finds between weeks with a table of expected ones.
 */
#include <gtest/gtest.h>

#include "menus/weekmap/Route.h"

namespace {

TEST(WeekRoute, FollowsTheRoadsAndBranches) {
  const auto weekBefore = [](int week) { return week == 9 ? 3 : 1; };
  const struct {
    int from, to;
    std::vector<int> route;
  } cases[] = {{0, 3, {3}},    {7, 5, {5}},          {2, 6, {0, 5, 6}},    {6, 3, {5, 0, 3}}, {2, 9, {3, 9}},
               {9, 2, {3, 2}}, {6, 9, {5, 0, 3, 9}}, {9, 6, {3, 0, 5, 6}}, {9, 8, {3, 1, 8}}};
  for (const auto& [from, to, route] : cases) {
    // A route omits its start and ends with its goal: 9 to 8 gives 3, 1, 8.
    EXPECT_EQ(beforepath(from, to, weekBefore), route) << from << " to " << to;
  }
}

}  // namespace
