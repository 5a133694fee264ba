#pragma once

#include "engine/io/Json.h"
#include "engine/io/Preferences.h"

// What a key becomes when a cloud copy holds `cloud` for it, or nothing when it stays as it is. Progress only
// ever grows, what belongs to this device stays, and anything else takes the copy's value.
std::optional<engine::Preferences::Value> MergeCloudValue(std::string_view key, const engine::Json& cloud,
                                                          const engine::Preferences::Value* local);
