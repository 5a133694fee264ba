/*
 * Writes a failure to the log, with as much of where it happened as the subject can tell, and
 * counts it in the current world.
 */
#include "engine/scene/Guard.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void ReportFailure(const Tracked* subject, std::string_view step, std::string_view problem) {
  if (const auto* component = dynamic_cast<const Component*>(subject)) {
    log::Error("{} ({}, {}): {}", component->Owner().Path(), component->ClassName(), step, problem);
  } else if (const auto* object = dynamic_cast<const Object*>(subject)) {
    log::Error("{} ({}): {}", object->Path(), step, problem);
  } else {
    log::Error("{}: {}", step, problem);
  }
  // Without a world the failure is only logged.
  if (World::Exists()) World::Current().CountFailure();
}

}  // namespace engine
