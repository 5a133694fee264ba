#include <algorithm>

#include "drive/Commands.h"
#include "engine/core/Error.h"
#include "engine/host/Input.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/HitTest.h"

namespace drive {
namespace {

using namespace engine;

// Apart from the ids that a script is likely to give to `pointer`.
constexpr int kFinger = 1'000'000;

// A handler, with any argument unless one is given.
struct Call {
  std::string handler;
  std::optional<std::string> argument;
};

void TapAt(Driver& driver, Vec2 pixel) {
  if (World::Current().IsInBackground()) throw Error("the game is in the background");
  Service<Input>().ReportPointerDown(kFinger, pixel);
  driver.RunFrame();
  Service<Input>().ReportPointerUp(kFinger, pixel);
  driver.RunFrame();
}

bool Makes(const Control& control, const Call& call) {
  const auto matches = [&](const Signal::Listener& listener) {
    return listener.handler == call.handler && (!call.argument || listener.argument == *call.argument);
  };
  return control.IsRunning() && std::ranges::any_of(control.TapSignals(), [&](const Signal* signal) {
           return std::ranges::any_of(signal->Listeners(), matches);
         });
}

std::optional<Vec2> FindPixelFor(const Call& call, std::span<Object* const> objects) {
  for (const Object* object : objects) {
    for (const Control* control : object->FindAll<Control>()) {
      if (!Makes(*control, call)) continue;
      if (const auto pixel = FindPressablePixel(*object)) return pixel;
    }
    if (const auto pixel = FindPixelFor(call, object->Children())) return pixel;
  }
  return std::nullopt;
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
  const std::string& path = arguments.Text();
  const std::optional<Vec2> pixel = CenterOnScreen(driver.Get(path));
  if (!pixel) throw Error("\"{}\" is not on screen", path);
  TapAt(driver, *pixel);
}

void Press(Driver& driver, Arguments& arguments, Json&) {
  Call call{arguments.Text(), {}};
  if (arguments.HasMore()) call.argument = arguments.Text();
  const std::optional<Vec2> pixel = FindPixelFor(call, World::Current().Roots());
  if (!pixel) throw Error("no control within reach calls {}({})", call.handler, call.argument.value_or(""));
  TapAt(driver, *pixel);
}

const Commands kCommands{{"tap", "PATH", Tap}, {"press", "CLASS::METHOD [ARG]", Press}};

}  // namespace
}  // namespace drive
