#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace content {

// How far one joint is from where it was drawn.
struct Bend {
  engine::Vec2 shift{0};
  float turn = 0;  // Degrees, clockwise.
  engine::Vec2 scale{1};

  void Add(const Bend& other, float amount);
};

// The bends of a figure's joints, and which of its alternative drawings show ("eyes": "shut").
struct Pose {
  // Lays `amount` of a pose on top: { "head": [x, y, turn, wide, tall], "eyes": "shut" }.
  void Add(const engine::Json& pose, float amount = 1);
  // The same for a sum of named poses, such as "up*1.2+miss". `frame` is blamed for a mistake.
  void AddFrame(const engine::Json& frame, const engine::Json& poses);

  std::map<std::string, Bend, std::less<>> joints;
  std::map<std::string, std::string> looks;
};

}  // namespace content
