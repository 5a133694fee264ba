/*
 * Collects the class names of the components in shipped templates and checks that the listed props
 * are all among them. CollectFrom makes a copy of each template of a source, walks its objects and
 * destroys it; the test calls it for the built-in resources and then for each served bundle,
 * adding to one set. The copies need a world with its components registered, so that is set up
 * first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>

#include "app/Components.h"
#include "engine/core/Clock.h"
#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/scene/Host.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/Paths.h"

namespace {

using namespace engine;
using Walk = std::filesystem::recursive_directory_iterator;

// The stage props and the shine, each of which a player sees only where a template places it. The coin
// showers are left out: they have no fields, and no template could start them.
const std::set<std::string> kPlacedProps{"objmove",      "dodge",       "BgMove", "eventbgfade",
                                         "eventbgshake", "BgMaskArray", "UIShiny"};

// Tells templates from other JSON by their members. Files whose name starts with an underscore are
// left out before they are read.
bool IsTemplate(AssetSource& source, const std::string& name) {
  if (!name.ends_with(".json") || std::filesystem::path(name).filename().native().starts_with('_'))
    return false;
  const Json json = Json::Parse(source.Read(name), source.Describe(name));
  return json.Find("components") || json.Find("children") || json.Find("include");
}

// Goes down through all children, as a prop may sit on any object of a template.
void CollectClasses(const Object& object, std::set<std::string>& classes) {
  for (const auto& component : object.Components()) classes.insert(component->ClassName());
  for (const Object* child : object.Children()) CollectClasses(*child, classes);
}

void CollectFrom(AssetSource& source, const std::vector<std::string>& names, std::set<std::string>& classes) {
  for (const std::string& name : names) {
    if (!IsTemplate(source, name)) continue;
    Object& copy = source.Load<Template>(name)->InstantiateAsleep();
    CollectClasses(copy, classes);
    // The copy is no longer needed once its classes are noted; without this the copies would pile
    // up in the world.
    copy.Destroy();
  }
}

// The built-in templates and those of every bundle that the server offers.
TEST(ShippedProps, EveryPropIsPlacedOnATemplateThatShips) {
  VirtualClock clock;
  // The world is given the clock and host, so both are declared before it and outlive it.
  Host host;
  World world(clock, host, 1);
  const std::string builtIn = test::ProgramPath("resources");
  world.Provide(std::make_shared<Resources>(builtIn));
  app::RegisterComponents(Service<Registry>());

  std::set<std::string> classes;
  std::vector<std::string> names;
  for (const auto& entry : Walk(builtIn)) {
    // Names are relative to the root, the form in which the source is asked for them.
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(builtIn));
  }
  CollectFrom(Service<Resources>(), names, classes);

  const std::filesystem::path bundles = test::ProgramPath("bundles");
  for (const auto& entry : Walk(bundles)) {
    if (entry.path().extension() != ".bundle") continue;
    // A source folder a/b.bundle is served as a/b, so the ending is taken off. Folders with no
    // served counterpart are skipped, as players cannot get them.
    const auto served = std::filesystem::path(test::ProgramPath("server")) /
                        std::filesystem::path(entry.path().lexically_relative(bundles)).replace_extension();
    if (!exists(served)) continue;
    const Ref<Bundle> bundle = Bundle::Open(served);
    CollectFrom(*bundle, bundle->Names(), classes);
    bundle->Close();
  }

  std::set<std::string> missing;
  // set_difference needs both ranges sorted, which sets are. What is left names the props that no
  // template holds, so a failure lists them.
  std::ranges::set_difference(kPlacedProps, classes, std::inserter(missing, missing.end()));
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
