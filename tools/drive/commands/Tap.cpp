/*
 * Offers two ways to aim a tap. Tap takes an object's path and uses its centre; Press takes a
 * handler and searches the controls within reach for one that calls it. Both end in the driver's
 * Tap with a pixel.
 */
#include <algorithm>

#include "drive/Commands.h"
#include "drive/Reach.h"
#include "engine/core/Error.h"
#include "engine/ui/controls/HitTest.h"

namespace drive {
namespace {

using namespace engine;

// A handler, with any argument unless one is given.
struct Call {
  std::string handler;
  std::optional<std::string> argument;
};

bool Makes(const Reachable& control, const Call& call) {
  return std::ranges::any_of(control.listeners, [&](const Signal::Listener* listener) {
    // Handler and argument must match on the same listener; without an argument in the call, the
    // handler alone decides.
    return listener->handler == call.handler && (!call.argument || listener->argument == *call.argument);
  });
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
  const std::string& path = arguments.Text();
  const std::optional<Vec2> pixel = CenterOnScreen(driver.Get(path));
  if (!pixel) throw Error("\"{}\" is not on screen", path);
  driver.Tap(*pixel);
}

void Press(Driver& driver, Arguments& arguments, Json&) {
  Call call{arguments.Text(), {}};
  if (arguments.HasMore()) call.argument = arguments.Text();
  const std::vector<Reachable> controls = ControlsWithinReach();
  const auto control =
      std::ranges::find_if(controls, [&](const Reachable& each) { return Makes(each, call); });
  if (control == controls.end())
    throw Error("no control within reach calls {}({})", call.handler, call.argument.value_or(""));
  driver.Tap(control->pixel);
}

const Commands kCommands{{"tap", "PATH", Tap}, {"press", "CLASS::METHOD [ARG]", Press}};

}  // namespace
}  // namespace drive
