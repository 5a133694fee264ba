#pragma once

#include <functional>

#include "engine/io/Json.h"
#include "engine/io/Preferences.h"

// Both sides of a merge, for the keys whose result depends on other keys.
struct CloudSides {
  const engine::Json& copy;  // The whole cloud copy, an object.
  std::function<const engine::Preferences::Value*(std::string_view key)> local;
};

// What a key becomes when a cloud copy holds `cloud` for it, or nothing when it stays as it is. Progress only
// ever grows, what belongs to this device or this day stays, and anything else takes the copy's value.
std::optional<engine::Preferences::Value> MergeCloudValue(std::string_view key, const engine::Json& cloud,
                                                          const CloudSides& sides);
