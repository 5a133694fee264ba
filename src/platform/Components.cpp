#include "platform/Components.h"

#include "engine/scene/Registry.h"
#include "platform/desktop/ads/SampleAdCard.h"

void RegisterPlatformComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<platform::SampleAdCard>();
}
