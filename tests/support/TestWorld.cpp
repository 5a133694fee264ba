/*
 * Sets up a world on the test's own resource folder and steps it by hand: time passes only when a
 * frame advances the virtual clock.
 */
#include "support/TestWorld.h"

#include <cmath>

#include "engine/Components.h"
#include "engine/io/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"

namespace test {

using namespace engine;

TestWorld::TestWorld() {
  world.Provide(std::make_shared<Resources>(resources.Path()));
  RegisterComponents(Service<Registry>());
}

void TestWorld::Frame(double seconds) {
  clock.Advance(seconds);
  world.RunFrame();
}

void TestWorld::Run(double seconds) {
  // Rounding matters: 0.29 * 100 falls just below 29, and cutting it off would lose a frame.
  for (long frames = std::lround(seconds * 100); frames > 0; --frames) Frame();
}

Object& TestWorld::Make(std::string_view json, Object* parent) {
  return Template(Json::Parse(json, "test.json"), Service<Resources>(), "Test").Instantiate(parent);
}

}  // namespace test
