#include "play/Components.h"

#include "engine/scene/Registry.h"
#include "play/catalogue/JsonSong.h"

void RegisterPlayComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<JsonSong, StorySongItem>();
}
