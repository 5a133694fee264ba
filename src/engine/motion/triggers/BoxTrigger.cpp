/*
 * Gives a box its bounds in the world and enters it with the Triggers service for as long as it is
 * enabled.
 */
#include "engine/motion/triggers/BoxTrigger.h"

#include <glm/common.hpp>

#include "engine/motion/triggers/Triggers.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {

void BoxTrigger::Describe(Schema<BoxTrigger>& schema) {
  schema.Field("size", &BoxTrigger::size);
  schema.Field("offset", &BoxTrigger::offset);
  schema.Field("zone", &BoxTrigger::zone_);
}

Rect BoxTrigger::WorldBounds() const {
  const Mat4& toWorld = Owner().ToWorld();
  const Vec2 center = toWorld * glm::vec4(offset, 0, 1);
  // Adds up how far both turned sides reach along each axis, which gives the upright box around
  // them: a 2 by 2 square turned by 45 degrees reaches about 1.41 from its centre.
  const Vec2 reach = (glm::abs(Vec2(toWorld[0]) * size.x) + glm::abs(Vec2(toWorld[1]) * size.y)) / 2.f;
  return {center - reach, center + reach};
}

void BoxTrigger::OnEnable() {
  // Without a last centre, the first test does not sweep the path from where the box was when
  // disabled.
  lastCenter_.reset();
  Service<Triggers>().Add(*this);
}

void BoxTrigger::OnDisable() { Service<Triggers>().Remove(*this); }

}  // namespace engine
