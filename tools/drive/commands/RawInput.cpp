/*
 * Reports pointer, key and app-state changes directly to the engine's input and world. No command
 * here runs a frame, so a gesture is built from several commands with time passed in between by
 * others.
 */
#include "drive/Commands.h"
#include "engine/core/Error.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"

namespace drive {
namespace {

using namespace engine;

// Takes pixels from the top left, as a screenshot has them.
void MovePointer(Driver&, Arguments& arguments, Json&) {
  const int id = arguments.Int();
  const std::string& action = arguments.Text();
  const double x = arguments.Number();
  // The y argument counts down from the top and is flipped here: on a screen 1280 high, 100
  // becomes 1180.
  const Vec2 position(x, Service<Screen>().size.y - arguments.Number());
  Input& input = Service<Input>();
  if (action == "down") input.ReportPointerDown(id, position);
  if (action == "move") input.ReportPointerMove(id, position);
  if (action == "up") input.ReportPointerUp(id, position);
}

void PressKey(Driver&, Arguments& arguments, Json&) {
  const std::string& name = arguments.Text();
  const std::optional<Key> key = FindKey(name);
  if (!key) throw Error("there is no key \"{}\"", name);
  // Any word but "down" is reported as a release.
  Service<Input>().ReportKey(*key, arguments.Text() == "down");
}

void SwitchApp(Driver&, Arguments& arguments, Json&) {
  World::Current().SetBackground(arguments.Text() == "background");
}

const Commands kCommands{
    {"pointer", "ID down|move|up X Y", MovePointer},
    {"key", "NAME down|up", PressKey},
    {"app", "background|foreground", SwitchApp},
};

}  // namespace
}  // namespace drive
