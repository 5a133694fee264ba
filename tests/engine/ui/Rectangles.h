/*
 * Helpers that turn a rectangle transform into world coordinates and compare rectangles with a
 * readable failure message.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace test {

// The distances of both corners together must stay below 0.01, which absorbs rounding.
inline testing::AssertionResult IsRect(engine::Rect rect, engine::Rect expected) {
  if (glm::distance(rect.min, expected.min) + glm::distance(rect.max, expected.max) < 0.01f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "it is " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x
                                     << ", " << rect.max.y;
}

// Converts just two opposite corners, so the result describes the object only while it is not
// rotated.
inline engine::Rect WorldRect(const engine::Object& object) {
  const engine::Rect area = object.Get<engine::RectTransform>().Area();
  return {engine::Vec2(object.PointToWorld({area.min, 0})), engine::Vec2(object.PointToWorld({area.max, 0}))};
}

}  // namespace test
