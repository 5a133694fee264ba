/*
 * Runs promotion tiles against a cached app list on disk and a test server, with a bridge that
 * records the store pages opened. The fixture sets up the services and the list, lets PromoManager
 * work through some frames, and then builds a tile on a row of its own for the test to tap. The
 * tests follow what a tap leaves behind: the page opened, the stored mark that the app is no
 * longer new, and the handler on the row's touch area.
 */
#include "online/promo/AppIcon.h"

#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/media/Picture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "platform/AndroidBridge.h"
#include "support/OnlineWorld.h"

namespace {

using namespace engine;
using BrelvanTools::PromoManager;

// Remembers the store pages that were opened.
struct StoreBridge : platform::AndroidBridge {
  void Vibrate(int) override {}
  bool HasPermission(std::string_view) const override { return false; }
  void OpenAddress(const std::string&) override {}
  void ViewInApp(const std::string& address, const std::string&) override { viewed.push_back(address); }
  void CallActivity(const std::string&) override {}
  std::string CallActivityForText(const std::string&) override { return {}; }
  int StatusBarHeight() const override { return 0; }

  std::vector<std::string> viewed;
};

// The package name appears in the paths too, so the icon of com.test.app0 is expected at
// /P/com.test.app0/icon.png on the server.
std::string Gift(std::string_view package) {
  return fmt::format(
      "<gift><title>Title {0}</title><info>About {0}</info><packagename>{0}</packagename>"
      "<icon_imagePath>P/{0}/icon.png</icon_imagePath><icon_gifPath>P/{0}/anim.gif</icon_gifPath>"
      "<icon_bannerPath>P/{0}/banner.png</icon_bannerPath></gift>",
      package);
}

// Two apps in the cached list, the second with an id too short to name one; only the first has an icon on
// the server.
struct Tiles : testing::Test, test::OnlineWorld {
  Tiles() {
    app::RegisterComponents(world.Provide(std::make_shared<Registry>()));
    world.Provide(std::make_shared<Preferences>(settings.dataDir));
    world.Provide<platform::AndroidBridge>(bridge);
    DataManager::promoPath = settings.dataDir / "Promotion/savePath/";
    // The list has to be on disk before PromoManager is created, since the test counts on the
    // cached copy.
    ReplaceFile(DataManager::promoPath / "Game.xml",
                "<gifts>" + Gift("com.test.app0") + Gift("abc") + "</gifts>");
    server.Serve("/P/com.test.app0/icon.png", {.body = EncodePng(Picture(3, 2))});
    manager = &Object::Create("SDK").Add<PromoManager>();
    for (int frame = 0; frame < 50; ++frame) Settle();
  }

  // A banner tile on a row with every part that the banner form fills.
  AppIcon& Tile(int index, bool initData = true) {
    // The braces of the JSON are doubled for fmt; the two single pairs take index and initData,
    // and a bool is written as true or false, which is valid JSON. The tile starts at alpha 0, so
    // an alpha of 1 later shows that it revealed itself.
    Object& row = Make(fmt::format(R"({{"components": {{"RectTransform": {{}}}}, "children": [
      {{"name": "touchArea", "components": {{"RectTransform": {{}}, "Button": {{}}}}}},
      {{"name": "title", "components": {{"RectTransform": {{}}, "Label": {{}}}}}},
      {{"name": "infoMask", "components": {{"RectTransform": {{"size": [100, 40]}}}}, "children": [
        {{"name": "Info", "components": {{"RectTransform": {{}}, "Label": {{}}}}}}]}},
      {{"name": "bannerImg", "components": {{"RectTransform": {{}}, "Image": {{}}}}}},
      {{"name": "Tile", "components": {{"RectTransform": {{}}, "Button": {{}}, "CanvasGroup": {{"alpha": 0}},
          "AppIcon": {{"isDefault": false, "index": {}, "isBanner": true, "isInitData": {},
                      "newIconImage": "New", "iconImage": "Icon", "gifImage": "Gif"}}}},
        "children": [
          {{"name": "New", "components": {{"RectTransform": {{}}}}}},
          {{"name": "Icon", "components": {{"RectTransform": {{}}, "Image": {{}}}}}},
          {{"name": "Gif", "components": {{"RectTransform": {{}}, "RawImage": {{}}, "AspectFitter": {{}},
                                           "KinefoImage": {{"m_rawImage": ".", "m_imgAspectCtrl": "."}}}}}}]}}]}})",
                                   index, initData));
    // Loading takes several frames, so a test gets the tile after whatever can arrive has had time
    // to do so.
    for (int frame = 0; frame < 50; ++frame) Settle();
    return row.Child("Tile").Get<AppIcon>();
  }
  // Calls the handlers directly, so neither alpha nor layout can keep a tap from arriving.
  static void Tap(Object& object) { object.Get<Button>().onClick(); }

  std::shared_ptr<StoreBridge> bridge = std::make_shared<StoreBridge>();
  PromoManager* manager = nullptr;
};

TEST_F(Tiles, ATapMarksAnAppOpenedBeforeItsStorePageOpens) {
  AppIcon& tile = Tile(0);
  ASSERT_TRUE(tile.GetCurApp());
  EXPECT_EQ(tile.GetCurApp()->packageName, "com.test.app0");
  Object& mark = tile.Owner().Child("New");
  EXPECT_TRUE(mark.IsActiveSelf());
  // The icon arrived, and with it the tile showed.
  EXPECT_TRUE(tile.Owner().Child("Icon").Get<Image>().GetSprite());
  EXPECT_FLOAT_EQ(tile.Owner().Get<CanvasGroup>().Alpha(), 1);

  Tap(tile.Owner());
  // The key is "appIsNew" followed directly by the package name. The second tap finds it set and
  // still opens the page.
  EXPECT_EQ(Service<Preferences>().GetInt("appIsNewcom.test.app0"), 1);
  EXPECT_FALSE(mark.IsActiveSelf());
  Tap(tile.Owner());
  EXPECT_THAT(bridge->viewed,
              testing::ElementsAre("market://details?id=com.test.app0&referrer=refer_from_zub5",
                                   "market://details?id=com.test.app0&referrer=refer_from_zub5"));
}

TEST_F(Tiles, AnIdOfThreeCharactersOpensNothingAndNothingArrivesForIt) {
  AppIcon& tile = Tile(1);
  // The entry itself is read and can be pointed at; it is the tap that must do nothing, neither
  // open a page nor clear the new mark. The alpha of 0 shows that no icon came.
  ASSERT_TRUE(tile.GetCurApp());
  Tap(tile.Owner());
  EXPECT_TRUE(bridge->viewed.empty());
  EXPECT_TRUE(manager->IsNewApp("abc"));
  EXPECT_FLOAT_EQ(tile.Owner().Get<CanvasGroup>().Alpha(), 0);
}

TEST_F(Tiles, ABannerRefreshedTenTimesOpensTheStoreOncePerTap) {
  AppIcon& tile = Tile(0);
  // The touch area is a sibling of the tile and keeps its handlers between refreshes. If each
  // refresh added one more, a single tap would open the store several times.
  for (int refresh = 0; refresh < 10; ++refresh) tile.RefreshBanner();
  Object& touchArea = tile.Owner().Parent()->Child("touchArea");
  Tap(touchArea);
  EXPECT_EQ(bridge->viewed.size(), 1u);

  // Once the tile is gone, its touch area opens nothing.
  tile.Owner().Destroy();
  // The frame lets the destruction finish. The touch area belongs to the row and outlives the
  // tile, so a handler left on it would call into a tile that no longer exists.
  Frame(0);
  Tap(touchArea);
  EXPECT_EQ(bridge->viewed.size(), 1u);
}

TEST_F(Tiles, ATileLeftUnfilledWaitsUntilItIsPointedAtAnApp) {
  AppIcon& tile = Tile(0, false);
  EXPECT_FALSE(tile.GetCurApp());
  EXPECT_FLOAT_EQ(tile.Owner().Get<CanvasGroup>().Alpha(), 0);
  // Positions in the list count from 0, so 1 is the second app.
  tile.init(1);
  ASSERT_TRUE(tile.GetCurApp());
  EXPECT_EQ(tile.GetCurApp()->packageName, "abc");
}

}  // namespace
