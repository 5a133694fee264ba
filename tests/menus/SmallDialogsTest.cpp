/*
 * Opens the tip and the rating dialog through a real UIManager in a test world, steps game time by
 * hand and looks at what is shown. The store is replaced by a bridge that checks the address and
 * counts the calls, so the tests can tell whether a rating led there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Components.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/records/SaveData.h"
#include "menus/dialogs/RatePanel.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopBridge.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace {

// Counts the store pages that the dialogs open.
struct CountingStore : platform::DesktopBridge {
  void ViewInApp(const std::string& address, const std::string& package) override {
    EXPECT_EQ(address, "market://details?id=" + Service<platform::Settings>().applicationId +
                           "&referrer=refer_from_zub5");
    EXPECT_EQ(package, "com.android.vending");
    ++opened;
  }
  int opened = 0;
};

struct SmallDialogs : testing::Test {
  SmallDialogs() {
    game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
    game.world.Provide(std::make_shared<Preferences>(game.resources / "data"));
    // Registered under the base type that the dialogs ask for, while the fixture keeps its own
    // pointer to read the count.
    game.world.Provide<platform::AndroidBridge>(store);
    app::RegisterComponents(Service<Registry>());
    panels = game.Make(R"({"components": {"Canvas": {}, "UIManager": {}}})").Get<UIManager>();
  }

  RatePanel& ShowRate(bool isExit) {
    auto& panel = panels->ShowPanel(UIType::RATE, true).Owner().Get<RatePanel>();
    panel.SetIsExit(isExit);
    return panel;
  }

  test::TestWorld game;
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
  Handle<UIManager> panels;
};

TEST_F(SmallDialogs, ToastCountsGameTimeAndBlocksOnlyWhenAsked) {
  panels->ShowTip("Wait", 1, true);
  const auto& group = panels->Owner().Child(0).Get<CanvasGroup>();
  EXPECT_TRUE(group.blocksPointers);
  game.Run(1.1);  // It has begun to hide.

  // The second tip reuses the same object, so group stays valid, and it must undo both the
  // blocking and the hiding that had begun. Its 3.5 seconds do not run at scale 0: after 5 frozen
  // seconds and 3.4 counted ones it is still opaque, and at 3.9 it is gone.
  panels->ShowTip("Hello", 3.5f);
  EXPECT_FALSE(group.blocksPointers);
  Time::SetScale(0);
  game.Run(5);
  Time::SetScale(1);
  game.Run(3.4);
  EXPECT_EQ(group.Alpha(), 1);
  game.Run(0.5);
  EXPECT_FALSE(panels->IsActive(UIType::TIP));
}

TEST_F(SmallDialogs, StarsLightInTurnAndGoDarkTogether) {
  const Object& layout = ShowRate(false).Owner().Child("Frame/rateNode");
  const auto lit = Service<Resources>().Load<Sprite>("Kit/Icons#star");
  // The times add up: no star is lit at 0.55 s, three at 0.85 s, five at 1.35 s and none again at
  // 1.4 s.
  for (const auto& [seconds, expected] : {std::pair{0.55, 0}, {0.3, 3}, {0.5, 5}, {0.05, 0}}) {
    game.Run(seconds);
    const auto isLit = [&](Object* child) {
      return child->Find<Image>() && child->Get<Image>().GetSprite() == lit;
    };
    EXPECT_EQ(std::ranges::count_if(layout.Children(), isLit), expected);
  }
}

TEST_F(SmallDialogs, OnlyFiveStarsOpenTheStore) {
  // The order matters, because opened is never reset: it must still be 0 after four stars and 1
  // after five.
  for (const int stars : {4, 5}) {
    SaveData::Instance().isRate = false;
    ShowRate(true).StarTouch(stars);
    EXPECT_EQ(store->opened, stars == 5);
    EXPECT_EQ(panels->IsActive(UIType::TIP), stars < 5);
    // Two seconds are enough for the tip and the dialog to close, so the next round starts with no
    // panel active.
    game.Run(2);
    EXPECT_TRUE(SaveData::Instance().isRate);
    EXPECT_EQ(panels->ActiveCount(), 0);
  }
  EXPECT_EQ(SaveData::Instance().rateDate, DateTime()) << "the exit dialog is no request for a rating";

  const Object& frame = ShowRate(true).Owner().Child("Frame");
  EXPECT_TRUE(frame.Child("adNode/Choice").IsActive());
  EXPECT_FALSE(frame.Child("adExitNode").IsActive());
}

}  // namespace
