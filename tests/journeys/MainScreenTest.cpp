/*
 * Checks which view of the main screen is in front by trying to press the handlers that belong to
 * it. The preferences are set before the first until runs the game, so the consent and the guide
 * do not stand in the way of the title menu.
 */
#include <gmock/gmock.h>

#include "support/Drive.h"

namespace {

using testing::HasSubstr;

// The bottom tabs turn the main screen from its view to the wardrobe and back; the third is not open yet.
TEST(MainScreen, TheBottomTabsTurnToTheWardrobeAndBack) {
  test::Drive game;
  for (const char* command : {"pref isAcceptProctol 1", "pref isAcceptProctolForAd 1", "pref GuideADSPanel 1",
                              "until UICanvas/MenuPanel 20", "step 1", "press MenuPanel::IntoStory",
                              "until UICanvas/MainPanel", "step 2"}) {
    game.Do(command);
  }
  // A true answer means that the handler has really run, so a successful check also changes the
  // game and the steps after it must allow for that.
  const auto reachable = [&](const char* handler) {
    return game.Try(std::string("press ") + handler)["ok"].Bool();
  };
  ASSERT_TRUE(game.Try("tree UICanvas/MainPanel/BottomTabs/Tab0/on")["ok"].Bool());
  ASSERT_TRUE(reachable("MapMove::PlaneMove 1"));
  game.Do("step 3");

  game.Do("press MainPanel::onViewBtn 1");
  game.Do("step 0.5");
  EXPECT_FALSE(reachable("MapMove::PlaneMove 1")) << "the week map takes no touches behind the wardrobe";
  EXPECT_FALSE(reachable("MainPanel::testStory"));
  EXPECT_TRUE(game.Try("tree UICanvas/MainPanel/BottomTabs/Tab1/on")["ok"].Bool());

  game.Do("press MainPanel::onViewBtn 2");
  game.Do("step 0.2");
  EXPECT_THAT(game.Do("tree UICanvas/TipPanel").Dump(), HasSubstr("Coming soon."));
  EXPECT_TRUE(game.Try("tree UICanvas/MainPanel/BottomTabs/Tab1/on")["ok"].Bool()) << "the view stays";
  game.Do("step 2");

  game.Do("press MainPanel::onViewBtn 0");
  game.Do("step 0.5");
  // This press also starts the story, which is why the main panel must be gone within 10 s.
  EXPECT_TRUE(reachable("MainPanel::testStory")) << "home again";
  game.Do("gone UICanvas/MainPanel 10");
  EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log();
}

}  // namespace
