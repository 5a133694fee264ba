/*
 * Builds a pose by laying JSON poses over one another. A frame's text is split into terms, and
 * each term's named pose is weighted and added to the joints and looks gathered so far.
 */
#include "content/characters/Pose.h"

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace content {
namespace {

using namespace engine;

Bend ReadBend(const Json& numbers) {
  const std::size_t count = numbers.Items().size();
  if (count > 5) numbers.Fail("expected [x, y, turn, wide, tall], or the first of them");
  const auto at = [&](std::size_t index, float missing) {
    return index < count ? numbers[index].Float() : missing;
  };
  // A missing height follows the width: [0, 0, 0, 1.2] scales both by 1.2.
  return {{at(0, 0), at(1, 0)}, at(2, 0), {at(3, 1), at(4, at(3, 1))}};
}

}  // namespace

void Bend::Add(const Bend& other, float amount) {
  shift += other.shift * amount;
  turn += other.turn * amount;
  // Scales multiply, weighted by their distance from 1: half of 1.2 is a factor of 1.1.
  scale *= 1.f + (other.scale - 1.f) * amount;
}

void Pose::Add(const Json& pose, float amount) {
  for (const auto& [name, value] : pose.Members()) {
    if (value.IsString()) {
      // Drawings cannot be weighted, so the last pose to name one wins.
      looks[name] = value.String();
    } else {
      joints[name].Add(ReadBend(value), amount);
    }
  }
}

void Pose::AddFrame(const Json& frame, const Json& poses) {
  for (const std::string& term : Split(frame.String(), '+')) {
    const std::size_t star = term.find('*');
    const Json* pose = poses.Find(term.substr(0, star));
    const std::optional<float> amount = star == term.npos ? 1.f : TryParseFloat(term.substr(star + 1));
    if (!pose || !amount) frame.Fail(fmt::format("\"{}\" is no pose", term));
    Add(*pose, *amount);
  }
}

}  // namespace content
