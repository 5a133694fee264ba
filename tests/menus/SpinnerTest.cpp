/*
 * Asks for the connection spinner twice in a row, in two rounds, and checks when it goes away.
 */
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/scene/Registry.h"
#include "foundation/ui/UIManager.h"
#include "menus/loading/LoadingPanel.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace {

TEST(Spinner, HidesItselfAfterTheFirstRequestsTimeAndCountsAfreshForTheNext) {
  test::TestWorld game;
  game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
  Service<Registry>().Add<UIManager, LoadingPanel>();
  auto& panels = game.Make(R"({"components": {"Canvas": {}, "UIManager": {}}})").Get<UIManager>();
  for (int round = 0; round < 2; ++round) {
    // The shorter second request does not replace the first: the spinner is up at 4.9 s and gone
    // by 5.3 s, in the second round as well.
    panels.ShowLoadingConnect(5);
    panels.ShowLoadingConnect(1);
    game.Run(4.9);
    EXPECT_TRUE(panels.IsActive(UIType::LOADINGPANEL));
    game.Run(0.4);
    EXPECT_FALSE(panels.IsActive(UIType::LOADINGPANEL));
  }
}

}  // namespace
