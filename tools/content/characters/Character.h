#pragma once

#include "content/Job.h"

namespace content {

// A character's description, laid over the one that it is "like", and so on.
engine::Json ReadCharacter(Job& job, const Path& source);

}  // namespace content
