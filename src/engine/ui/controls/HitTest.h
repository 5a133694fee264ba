#pragma once

#include <optional>

#include "engine/scene/Object.h"

// Pixels count from the screen's bottom left.
namespace engine {

// The frontmost object that catches a pointer at the pixel, or null.
Object* HitTest(Vec2 pixel);
// The object whose controls a finger put down at the pixel would press, or null.
Object* PressTargetAt(Vec2 pixel);
// A pixel at which a finger would press the object: the middle of its part of the screen, if that will do.
std::optional<Vec2> FindPressablePixel(const Object& object);
// The middle of the object's rectangle, unless that is off the screen or clipped away.
std::optional<Vec2> CenterOnScreen(const Object& object);

bool GroupsAllowInteraction(const Object& object);

}  // namespace engine
