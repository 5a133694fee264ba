#pragma once

#include <span>

#include "engine/io/AssetSource.h"
#include "engine/io/Json.h"

namespace engine {

// Replaces every "include" in a template's tree by the template it names, found in the first of `sources`
// that has it, with the including node's own values and its "overrides" laid on top.
void ResolveIncludes(Json& root, std::span<AssetSource* const> sources);

}  // namespace engine
