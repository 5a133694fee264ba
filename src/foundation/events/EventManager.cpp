/*
 * Registers a purge with the Scenes service, or drops it when there is none.
 */
#include "foundation/events/EventManager.h"

#include "engine/scene/Scenes.h"

void PurgeAfterSceneUnloads(Action purge) {
  if (Scenes* scenes = World::FindService<Scenes>()) scenes->OnUnloaded(std::move(purge));
}
