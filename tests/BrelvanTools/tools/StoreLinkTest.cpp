/*
 * Checks what the store and platform helpers ask of the Android bridge, without a device. A
 * recording bridge stands in the test world, and a call goes from PlatformTool, AndroidTool or
 * IOSTool to that bridge, whose lists the test then reads. The settings supply the app's own id
 * and the store host, and tests change them before the call that uses them. For the Android store
 * an id has to be well formed before anything is opened.
 */
#include <gmock/gmock.h>

#include "BrelvanTools/tools/AndroidTool.h"
#include "BrelvanTools/tools/IOSTool.h"
#include "BrelvanTools/tools/PackageId.h"
#include "BrelvanTools/tools/PlatformTool.h"
#include "platform/AndroidBridge.h"
#include "platform/Settings.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace BrelvanTools;

// Remembers what was opened; without a store app, it throws as the phone does.
struct RecordingBridge : platform::AndroidBridge {
  void Vibrate(int) override {}
  bool HasPermission(std::string_view) const override { return false; }
  void OpenAddress(const std::string& address) override { opened.push_back(address); }
  void ViewInApp(const std::string& address, const std::string& package) override {
    // Throws ahead of the recording, so viewed holds only openings that succeeded.
    if (!hasStore) throw std::runtime_error("no store app");
    viewed.emplace_back(address, package);
  }
  void CallActivity(const std::string& method) override { called.push_back(method); }
  // The added mark tells an answer that came through the bridge from a name that was merely handed
  // back.
  std::string CallActivityForText(const std::string& method) override { return method + "!"; }
  int StatusBarHeight() const override { return statusBar; }

  bool hasStore = true;
  int statusBar = 0;
  std::vector<std::string> opened, called;
  std::vector<std::pair<std::string, std::string>> viewed;
};

struct StoreLink : testing::Test {
  // Registers the bridge under its interface type and not as RecordingBridge. The body runs after
  // the members are built, so bridge is set although it is declared last; the fixture keeps its
  // own pointer to read the lists.
  StoreLink() { game.world.Provide<platform::AndroidBridge>(bridge); }

  // Comes before settings, whose initialiser needs it.
  test::TestWorld game;
  platform::Settings& settings = game.world.Provide(std::make_shared<platform::Settings>());
  std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

TEST(PackageId, OnlyDottedNamesOfLettersDigitsAndUnderscoresPass) {
  const std::pair<std::string_view, bool> cases[]{
      {"com.brelvann.zub5", true}, {"tidepool", true},      {"a_b.C9", true},     {"", false},
      {"com..zub5", false},        {".com.zub5", false},    {"com.zub5.", false}, {"../../etc", false},
      {"com/zub5", false},         {"com.zub5&x=1", false}, {"com zub5", false},  {"çom.zub5", false},
  };
  // A name without a dot passes, an empty part before, between or after dots does not, and letters
  // beyond ASCII such as ç are refused.
  for (const auto& [id, passes] : cases) EXPECT_EQ(IsPackageId(id), passes) << id;
}

TEST_F(StoreLink, EveryLinkCarriesTheReferrerAndTheStoreApp) {
  PlatformTool::Application_link("com.brelvann.tidepool", PlatformTool::kAndroidStore);
  settings.applicationId = "com.brelvann.own";
  // Uses the id set just before, not the one of the first link, and carries the same referrer.
  PlatformTool::RateForUs();
  EXPECT_THAT(
      bridge->viewed,
      testing::ElementsAre(
          std::pair("market://details?id=com.brelvann.tidepool&referrer=refer_from_zub5",
                    "com.android.vending"),
          std::pair("market://details?id=com.brelvann.own&referrer=refer_from_zub5", "com.android.vending")));
  EXPECT_FALSE(PlatformTool::InstalledApk("com.brelvann.own"));
}

TEST_F(StoreLink, WithoutAStoreAppOrAWellFormedIdNothingOpens) {
  const test::LogCapture log;
  bridge->hasStore = false;
  EXPECT_NO_THROW(PlatformTool::Application_link("com.brelvann.tidepool", PlatformTool::kAndroidStore));
  // The bridge's exception is swallowed without a trace in the log, unlike the malformed id below,
  // which is named there.
  EXPECT_EQ(log.Text(), "");
  // With the store back, an empty list below can only come from the check of the id.
  bridge->hasStore = true;
  // Put into the link unchecked, this id would add a referrer parameter of its own.
  PlatformTool::Application_link("x&referrer=other", PlatformTool::kAndroidStore);
  EXPECT_TRUE(bridge->viewed.empty());
  EXPECT_THAT(log.Text(), testing::HasSubstr("x&referrer=other"));
}

TEST_F(StoreLink, TheActivityIsCalledThroughTheBridge) {
  AndroidTool::CallVoidFunction("keepScreenOn");
  EXPECT_THAT(bridge->called, testing::ElementsAre("keepScreenOn"));
  EXPECT_EQ(AndroidTool::CallStringFunction("channel"), "channel!");
  // A negative height is raised to 0, so -3 gives 0, while 72 stays 72.
  for (const auto& [height, answer] : {std::pair(-3, 0), std::pair(0, 0), std::pair(72, 72)}) {
    bridge->statusBar = height;
    EXPECT_EQ(AndroidTool::GetAndroidStatusBarHeight(), answer);
  }
  EXPECT_FALSE(AndroidTool::InstalledApk("com.brelvann.own"));
}

TEST_F(StoreLink, TheOtherPlatformsReviewPageIsOnItsStoreHost) {
  settings.appStoreHost = "store.example.org";
  // The & has to come out as %26, or the rest would start a new parameter. This link goes through
  // OpenAddress and not through ViewInApp.
  IOSTool::Application_link("1234&x");
  EXPECT_THAT(bridge->opened,
              testing::ElementsAre("itms-apps://store.example.org/WebObjects/MZStore.woa/wa/"
                                   "viewContentsUserReviews?type=Purple+Software&id=1234%26x"));
  EXPECT_FALSE(IOSTool::installedApk("1234"));
}

}  // namespace
