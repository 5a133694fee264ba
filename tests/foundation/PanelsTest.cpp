/*
 * Shows, hides and closes panels through the UI manager and checks their order, timing and answer
 * to the back key. The fixture writes one small prefab for each panel type it needs, and every
 * such panel is a NotingPanel that adds what it is asked to one shared string. Asked takes and
 * empties that string, so a check sees only what came since the last.
 */
#include <gmock/gmock.h>

#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Roles.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Components.h"
#include "foundation/ports/Guide.h"
#include "foundation/ports/RateDialog.h"
#include "foundation/ports/Spinner.h"
#include "foundation/ports/Toast.h"
#include "foundation/records/SaveData.h"
#include "foundation/ui/UIBase.h"
#include "support/TestWorld.h"

// A panel that plays every role, and notes what it is asked.
struct NotingPanel : UIBase, Toast, Spinner, RateDialog, Guide {
  void SetText(const std::string& text, float seconds) override {
    asked += fmt::format("{} {};", text, seconds);
  }
  void showTouchBg() override { asked += "block;"; }
  void ReshUITimeOut(int seconds) override { asked += fmt::format("timeout {};", seconds); }
  void SetIsExit(bool isExit) override { asked += fmt::format("exit {};", isExit); }
  void CompleEndPage() override { asked += "end;"; }
  void AndroidKeyBack() override { asked += "back;"; }

  // Static, because the manager makes the panels and one log must keep the order between them.
  static inline std::string asked;
};

namespace {

using enum UIType;

class PanelsTest : public testing::Test, public test::TestWorld {
 protected:
  using TestWorld::Run;

  PanelsTest() {
    // What the last test's panels were asked is not this one's.
    NotingPanel::asked.clear();
    RegisterFoundationComponents(Service<Registry>());
    Service<Registry>().Add<NotingPanel>();
    Service<Input>();
    // Three shapes of panel: these have a background frame and answer the back key, the next two
    // name the frame in objs3D, and the last two set no fields at all.
    for (UIType type : {SETTING, SKIN, RATE})
      Write(type, R"("canvasGroup": ".", "bgform": "Frame", "canBackKey": true)");
    for (UIType type : {TIP, LOADINGPANEL}) Write(type, R"("canvasGroup": ".", "objs3D": ["Frame"])");
    for (UIType type : {MENU, GUIDEADS}) Write(type, "");
    Make(R"({"components": {"Canvas": {}, "UIManager": {}}})");
  }
  ~PanelsTest() override { EXPECT_EQ(world.Failures(), 0); }

  void Write(UIType type, const std::string& fields) {
    resources.Write(fmt::format("UIPanel/{0}/prefab/{0}.json", UIManager::UInames[static_cast<int>(type)]),
                    R"({"components": {"CanvasGroup": {}, "NotingPanel": {)" + fields +
                        R"(}}, "children": [{"name": "Frame", "components": {"SpriteRenderer": {}}}]})");
  }
  void Back() {
    Service<Input>().ReportKey(kBackKey, true);
    Service<Input>().ReportKey(kBackKey, false);
    Run(0.5);
  }
  static UIManager& Ui() { return UIManager::Instance(); }
  static std::string Asked() { return std::exchange(NotingPanel::asked, ""); }
};

TEST_F(PanelsTest, APanelIsMadeOnceAndShownOnTopButUnderTheGuide) {
  Camera& camera = Make(R"({"components": {"Camera": {"main": true}}})").Get<Camera>();
  UIBase& menu = Ui().ShowPanel(MENU, false);
  EXPECT_EQ(Ui().Owner().Get<Canvas>().Viewer(), &camera);
  UIBase& guide = Ui().ShowPanel(GUIDEADS, false);
  Handle<UIBase> skins = Ui().ShowPanel(SKIN, false);
  EXPECT_EQ(&Ui().ShowPanel(MENU, false), &menu);
  // From bottom to top: the skins went in under the guide, and showing the menu again lifted it
  // over the skins but not over the guide.
  EXPECT_THAT(Ui().Owner().Children(), testing::ElementsAre(&skins->Owner(), &menu.Owner(), &guide.Owner()));

  Ui().HideAllPanel(false);
  EXPECT_EQ(Ui().ActiveCount(), 0);
  Ui().DestroyPanel(SKIN);
  EXPECT_NE(Handle<UIBase>(Ui().ShowPanel(SKIN, false)), skins);
  EXPECT_THROW(Ui().ShowPanel(GAME, false), Error);
}

TEST_F(PanelsTest, OnlyTheRateDialogIsCentredWhenTheBannerIsNotAtTheBottom) {
  SaveData::Instance().IsBannerPosBottom = false;
  for (auto [type, x] : {std::pair{SKIN, 30.f}, {RATE, 0.f}}) {
    RectTransform& frame = Ui().ShowPanel(type, false).Owner().Get<RectTransform>();
    // Moved by hand, so that the second show has an offset to keep or to correct.
    frame.SetAnchoredPosition({30, 40});
    Ui().ShowPanel(type, false);
    EXPECT_EQ(frame.AnchoredPosition(), Vec2(x, 0));
  }
}

TEST_F(PanelsTest, AHideEndsOnTimeHoweverOftenItIsAskedForAndAShowCancelsIt) {
  for (auto [type, frames] : {std::pair{SKIN, 35}, {TIP, 20}}) {
    UIBase& panel = Ui().ShowPanel(type, true);
    EXPECT_EQ(panel.canvasGroup->Alpha(), 0);
    Run(0.5);
    Ui().HidePanel(type, true);
    Run(0.1);
    Ui().ShowPanel(type, false);
    Run(1);
    EXPECT_TRUE(Ui().IsActive(type));
    EXPECT_EQ(panel.canvasGroup->Alpha(), 1);
    // The hide had been under way for 0.1 seconds, so whatever it had shrunk or faded must be back
    // in full.
    EXPECT_EQ(panel.Owner().Child("Frame").LocalScale(), Vec3(1));
    EXPECT_EQ(panel.Owner().Child("Frame").Get<Tintable>().GetColor(), kWhite);

    int taken = 0;
    for (; Ui().IsActive(type) && taken < 100; ++taken) {
      // Asked for again on each frame: if a request started the hide over, the panel would stay
      // and the count would reach 100.
      Ui().HidePanel(type, true);
      Frame();
    }
    EXPECT_NEAR(taken, frames, 1);
  }
}

TEST_F(PanelsTest, TheBackKeyClosesTheTopPanelUnlessItIsBusyOrTheGuideShows) {
  Ui().ShowPanel(SETTING, false).OnPause();
  UIBase& skins = Ui().ShowPanel(SKIN, false);
  Ui().ShowPanel(GUIDEADS, false);
  Back();
  // While the guide shows, the key goes to it alone and closes nothing.
  EXPECT_EQ(Asked(), "end;");
  Ui().HidePanel(GUIDEADS, false);

  skins.isBusy = true;
  Back();
  EXPECT_EQ(Asked(), "");
  skins.isBusy = false;
  Back();
  EXPECT_EQ(Asked(), "back;");
  EXPECT_FALSE(Ui().IsActive(SKIN));
  EXPECT_TRUE(Ui().IsActive(SETTING));
  // Closing the skins resumed the panel beneath, which was paused at the start.
  EXPECT_TRUE(Ui().Owner().Child("SettingPanel(Clone)").Get<CanvasGroup>().interactable);
}

TEST_F(PanelsTest, TheBackKeyDropsStaleEntriesOnItsWayToTheExitDialog) {
  // The first key press closes the skins. The second passes over the repeated, hidden and
  // destroyed panels, finds only the menu, whose prefab does not set canBackKey, and opens the
  // exit dialog, which the third closes.
  for (UIType type : {MENU, RATE, SETTING, SKIN, SKIN}) Ui().ShowPanel(type, false);
  Ui().HidePanel(SETTING, false);
  Ui().DestroyPanel(RATE);
  Back();
  EXPECT_EQ(Asked(), "back;");
  Back();
  EXPECT_EQ(Asked(), "exit true;");
  Back();
  EXPECT_FALSE(Ui().IsActive(RATE));

  // With a toast showing, the key does not bring the exit dialog.
  Ui().ShowPanel(TIP, false);
  Back();
  EXPECT_FALSE(Ui().IsActive(RATE));
}

TEST_F(PanelsTest, ANewToastReplacesTheOldButARunningSpinnerKeepsItsTimeOut) {
  Ui().ShowTip("One", 1.5f, false);
  Ui().ShowTip("Two", 3.5f, true);
  Ui().ShowLoadingConnect(5);
  Ui().ShowLoadingConnect(9);
  // The second spinner request asks nothing, so 5 stays; the block comes from the true passed with
  // the second toast.
  EXPECT_EQ(Asked(), "One 1.5;Two 3.5;block;timeout 5;");
  Ui().HideLoadingConnect();
  Run(0.3);
  EXPECT_FALSE(Ui().IsActive(LOADINGPANEL));
}

}  // namespace
