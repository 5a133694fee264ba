/*
 * Builds objects from JSON templates and checks the fields, signal handlers and children that
 * result. Two component classes describe their fields and handlers to a schema, and the registry
 * lets templates name them. The tests then go from a plain template to one laid over an included
 * template, and end with mistakes, which must be reported with their place and leave the world
 * empty.
 */
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include "engine/scene/Registry.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Has one field of each kind that a template fills here: a number, nested containers, a named
// choice, a link to a component, an asset and a signal.
struct Lamp : Component {
  enum class Mode { Steady, Blink };

  static void Describe(Schema<Lamp>& schema) {
    schema.Field("power", &Lamp::power);
    schema.Field("sizes", &Lamp::sizes);
    // The names stand in the order of the enum's values, so "Blink" gives Mode::Blink.
    schema.Field("mode", &Lamp::mode, {"Steady", "Blink"});
    schema.Field("twin", &Lamp::twin);
    schema.Field("spare", &Lamp::spare);
    schema.Field("lit", &Lamp::lit);
    schema.Handler("Raise", &Lamp::Raise);
    schema.Handler("Reset", &Lamp::Reset);
  }
  void Raise(int by) { power += by; }
  void Reset() { power = 0; }

  int power = 0;
  std::map<std::string, std::vector<Vec2>> sizes;
  Mode mode = Mode::Steady;
  Handle<Lamp> twin;
  Ref<Template> spare;
  Signal lit;
};

// Takes over the fields and handlers of its base but answers "Reset" with a method of its own, so
// the same name does different things in the two classes.
struct Beacon : Lamp {
  static void Describe(Schema<Beacon>& schema) {
    schema.Inherit<Lamp>();
    schema.Handler("Reset", &Beacon::Relight);
  }
  void Relight() { power = 100; }
};

struct Templates : testing::Test {
  Templates() {
    Service<Registry>().Add<Lamp, Beacon>();
    game.resources.Write("Circle.json", R"({"children": [{"name": "Again", "include": "Circle"}]})");
    game.resources.Write("Mast.json", R"({"components": {"Lamp": {"power": 1, "mode": "Blink"}, "Beacon": {}},
                                          "children": [{"name": "Top"}]})");
  }

  test::TestWorld game;
};

TEST_F(Templates, SetFieldsAndWireHandlers) {
  Object& copy = game.Make(R"({"name": "Buoy", "layer": 4,
    "components": {"Lamp": {"sizes": {"a": [2, [3, 4]]}, "twin": "Top", "spare": "Mast", "enabled": false,
      "lit": [{"call": "Lamp::Raise", "with": 2}, "Beacon::Reset", {"call": "Beacon::Raise", "with": 5, "on": "/Top"}]}},
    "children": [{"name": "Top", "components": {"Beacon": {"power": 9}}}]})");
  Lamp& lamp = copy.Get<Lamp>();
  EXPECT_EQ(copy.Name(), "Buoy(Clone)");
  EXPECT_EQ(copy.Child("Top").Layer(), 4);
  // A single number fills both coordinates, so 2 becomes (2, 2).
  EXPECT_EQ(lamp.sizes["a"], (std::vector<Vec2>{{2, 2}, {3, 4}}));
  EXPECT_EQ(lamp.spare->ObjectName(), "Mast");
  EXPECT_FALSE(lamp.IsEnabled());
  // The link is declared for the base class and accepts the derived component on the child.
  EXPECT_EQ(lamp.twin->power, 9);
  // Handlers run in the listed order. The lamp goes from 0 to 2; the child's Beacon, found even
  // without "on", is set to 100 and then raised by 5. The other order would end at 100.
  lamp.lit();
  EXPECT_EQ(lamp.power, 2);
  EXPECT_EQ(lamp.twin->power, 105);
}

TEST_F(Templates, AreLaidOnTopOfWhatTheyInclude) {
  Object& copy = game.Make(R"({"include": "Mast", "components": {"Lamp": {"power": 2}, "Beacon": null},
                               "children": [{"name": "Flag"}], "overrides": {"Top": {"active": false}}})");
  // The including template wins field by field: power changes from 1 to 2 while the mode it does
  // not mention stays. A null removes a component, and new children follow the included ones.
  EXPECT_EQ(copy.Get<Lamp>().power, 2);
  EXPECT_EQ(copy.Get<Lamp>().mode, Lamp::Mode::Blink);
  EXPECT_FALSE(copy.Find<Beacon>());
  EXPECT_FALSE(copy.Child("Top").IsActive());
  EXPECT_EQ(copy.Child(1).Name(), "Flag");

  Object& bare = game.Make(R"({"include": "Mast", "components": {"Lamp": null, "Beacon": null},
                               "children": [{"name": "Flag"}], "overrides": {"Top": null}})");
  // With the included child removed by null, the added one moves up to index 0.
  EXPECT_EQ(bare.Child(0).Name(), "Flag");
}

TEST_F(Templates, AMistakeNamesItsPlaceAndLeavesNothingBehind) {
  const auto lamp = [](const char* fields) {
    // Doubled braces are literal ones for fmt, so the innermost pair takes the fields and the
    // result is a complete "components" entry for one Lamp.
    return fmt::format(R"("components": {{"Lamp": {{{}}}}})", fields);
  };
  const std::pair<std::string, const char*> cases[] = {
      {R"("colour": 1)", "colour"},
      {R"("layer": 32)", "between 0 and 31"},
      {R"("components": {"Nobody": {}})", "no component class"},
      {R"("include": "Nothing")", "no template"},
      {R"("include": "Mast", "overrides": {"Keel": {}})", "no child"},
      {lamp(R"("watts": 1)"), "no field"},
      {lamp(R"("mode": "Off")"), "none of Steady, Blink"},
      {lamp(R"("twin": "../Far")"), "no object"},
      {lamp(R"("spare": "Nothing")"), "no asset"},
      {lamp(R"("lit": "Lamp::Burst")"), "no handler"},
      {lamp(R"("lit": "Lamp::Raise")"), "takes an argument"},
      {lamp(R"("lit": "Beacon::Reset")"), "no Beacon to call"},
  };
  for (const auto& [body, problem] : cases) {
    // The line break puts the mistake on the second line, which is the line the message has to
    // name.
    const std::string json = "{\n" + body + "}";
    EXPECT_THAT([&] { game.Make(json); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr("test.json:2:"), HasSubstr(problem))));
  }
  // The mistake is reported for the included template, not for the one that was being made.
  EXPECT_THAT([&] { game.Make(R"({"include": "Circle"})"); },
              testing::ThrowsMessage<Error>(AllOf(HasSubstr("Circle.json"), HasSubstr("includes itself"))));
  game.Frame();
  // None of the thirteen failed attempts may leave a half-built object among the roots.
  EXPECT_TRUE(game.world.Roots().empty());
}

}  // namespace
