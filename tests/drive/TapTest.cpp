/*
 * Sends tap and press commands through drive::Serve to one small canvas and checks both the reply
 * and what was rung. The controls call Bell::Ring with different numbers, so the sum in rung tells
 * which of them was reached.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Commands.h"
#include "engine/io/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

struct Bell : Component {
  static void Describe(Schema<Bell>& schema) { schema.Handler("Ring", &Bell::Ring); }
  void Ring(int times) { rung += times; }
  int rung = 0;
};

TEST(TapTest, TapsAndPressesReachOnlyWhatAFingerCould) {
  test::TempDir data;
  drive::Driver driver{{.dataDir = data.Path(), .resources = test::FixturePath("harbour")}, {}};
  driver.RunFrame();
  // The JSON below names Bell as a component, so the type is registered before the template is
  // instantiated.
  Service<Registry>().Add<Bell>();
  // Wide, Small and Lid give no position and so share one spot. Lid, at 100, covers the whole of
  // Small but leaves the outer parts of Wide, at 300, open to a finger.
  const Json deck = Json::Parse(R"({"name": "Deck", "components": {"Canvas": {}, "Bell": {}}, "children": [
    {"name": "Wide", "components": {"RectTransform": {"size": 300},
                                    "Button": {"onClick": {"call": "Bell::Ring", "with": 1}}}},
    {"name": "Small", "components": {"RectTransform": {"size": 50},
                                     "Button": {"onClick": {"call": "Bell::Ring", "with": 2}}}},
    {"name": "Lid", "components": {"RectTransform": {"size": 100}, "Image": {"blocksPointers": true}}},
    {"name": "Top", "components": {"RectTransform": {"size": 50, "at": [0, 400]},
                                   "PointerTrigger": {"onDown": {"call": "Bell::Ring", "with": 3}}}},
    {"name": "Away", "components": {"RectTransform": {"size": 50, "at": [900, 0]},
                                    "Button": {"onClick": {"call": "Bell::Ring", "with": 4}}}}]})",
                                "Deck");
  Bell& bell = Template(deck, Service<Resources>()).Instantiate().Get<Bell>();

  struct Case {
    std::string command;
    bool ok;
    int rung;
  };
  // Tapping Small succeeds as a command yet rings nothing, since Lid takes the pointer. A press
  // has to reach a control with that handler, so it fails for 2, which is covered, and for 4,
  // which is too far out.
  for (const Case& one :
       {Case{"tap Deck/Top", true, 3}, Case{"tap Deck/Small", true, 0}, Case{"tap Deck/Away", false, 0},
        Case{"press Bell::Ring", true, 1}, Case{"press Bell::Ring 2", false, 0},
        Case{"press Bell::Ring 3", true, 3}, Case{"press Bell::Ring 4", false, 0}}) {
    std::istringstream in(one.command);
    std::ostringstream out;
    drive::Serve(driver, in, out);
    EXPECT_EQ(out.str().starts_with("{\"ok\":true"), one.ok) << one.command << out.str();
    // Reads and zeroes the sum in one step, because the cases share the same bell.
    EXPECT_EQ(std::exchange(bell.rung, 0), one.rung) << one.command;
  }
}

}  // namespace
