#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/scene/Object.h"

namespace test {

// What a stage holds at one moment, written as the event table writes it:
//
//   {"Mask": {"active": true, "alpha": {"between": [0, 1]}}, "bf": {"state": "hey", "local": [2.6, -5, 0]},
//    "@camera": {"fov": 50}, "@statics": {"Other_AnmiType": 8}}
//
// A key is a path below the stage, "@stage", "@camera" (the stage camera), "@icon" (the opponent's icon on
// the health bar, which shows something else, and clear, as each row starts) or "@statics" (the requests and
// camera settings that events leave for other components). A number matches within 0.01, or lies strictly
// inside {"between": [low, high]}; a list of numbers matches item by item, and null in it matches anything.
struct StagePlaces {
  engine::Object& stage;
  engine::Object& camera;
  engine::Object& icon;
};

// Every way in which the stage differs from `expected`, a line each; empty when it matches.
std::vector<std::string> Mismatches(const engine::Json& expected, const StagePlaces& places);

}  // namespace test
