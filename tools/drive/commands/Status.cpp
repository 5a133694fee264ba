#include "drive/Commands.h"
#include "engine/scene/Scenes.h"

namespace drive {
namespace {

using namespace engine;

void Status(Driver&, Arguments&, Json& answer) {
  answer.Set("scene", Service<Scenes>().ActiveIndex());
  answer.Set("errors", World::Current().Failures());
}

const Commands kCommands{{"status", "", Status}};

}  // namespace
}  // namespace drive
