#pragma once

#include "content/Job.h"

namespace content {

// Loads every built template, controller and material as the game would, built-in or in a bundle, and throws
// with every unknown class, field, handler, path and asset. A template whose file name begins with "_" is
// only a part of others, and is checked through them.
void CheckTemplates(const Folders& folders);

}  // namespace content
