/*
 * Runs the promotion manager against a test server, with its cache and its preferences in the
 * test's own folder. Start serves a list, creates the manager and lets frames pass until the list
 * has been fetched and read. No call asks for that fetch, so the list has to be on the server
 * before the manager exists. Picture tests serve their pictures afterwards and run further frames
 * themselves, since transfers end while frames run.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "BrelvanTools/promo/PromoManager.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"
#include "support/OnlineWorld.h"

namespace {

using BrelvanTools::PromoManager;
namespace fs = std::filesystem;

// The n-th app's pictures lie under "P/n/".
std::string List(const std::vector<std::string>& packages) {
  std::string xml = "<gifts>";
  for (std::size_t index = 0; index < packages.size(); ++index) {
    // The index fills the titles and picture paths, and the package name only its own element, so
    // a test can serve pictures by position whatever the id is.
    xml += fmt::format(
        "<gift><title>App {0}</title><info>About {0}</info><packagename>{1}</packagename>"
        "<icon_imagePath>P/{0}/icon.png</icon_imagePath><icon_gifPath>P/{0}/anim.gif</icon_gifPath>"
        "<icon_bannerPath>P/{0}/banner.png</icon_bannerPath></gift>",
        index, packages[index]);
  }
  return xml + "</gifts>";
}

std::string List(int count) {
  std::vector<std::string> packages;
  for (int index = 0; index < count; ++index) packages.push_back(fmt::format("com.test.app{}", index));
  return List(packages);
}

struct Promotion : testing::Test, test::OnlineWorld {
  // Runs once the OnlineWorld base is built and before a manager is created, so the marks for
  // opened apps land in the test's folder.
  Promotion() { world.Provide(std::make_shared<engine::Preferences>(resources / "data")); }

  PromoManager& Start(int apps) { return Start(List(apps)); }
  PromoManager& Start(const std::string& list) {
    server.Serve("/V2/GameAndroid.xml", {.body = list});
    PromoManager& manager = engine::Object::Create("SDK").Add<PromoManager>();
    // A fixed number of frames, not a wait for a signal: it has to leave room for fetching,
    // caching and reading.
    for (int frame = 0; frame < 200; ++frame) Settle();
    return manager;
  }
  // Where the manager keeps its list and pictures, below the same data folder that is given to
  // Preferences.
  fs::path Folder() const { return resources / "data/Promotion/savePath"; }
};

TEST_F(Promotion, TheFreshListIsFetchedCachedAndRead) {
  PromoManager& manager = Start(2);
  ASSERT_EQ(manager.appList->size(), 2u);
  EXPECT_EQ((*manager.appList)[1].iconPath, (Folder() / "com.test.app1_icon_.bytes").string());
  EXPECT_EQ(engine::ReadFile(Folder() / "Game.xml"), List(2));
}

TEST_F(Promotion, EachCycleHandsOutEveryAppOnce) {
  PromoManager& manager = Start(3);
  std::set<int> cycle;
  for (int draw = 0; draw < 3; ++draw) cycle.insert(manager.GetAppIndex());
  // Three draws make a set of three only if none of them repeats.
  EXPECT_EQ(cycle, (std::set<int>{0, 1, 2}));
  EXPECT_THAT(manager.GetAppIndex(), testing::AllOf(testing::Ge(0), testing::Le(2)));
  // The fourth draw began a new cycle, so one index is noted and not four.
  EXPECT_EQ(manager.indexNums2.size(), 1u);
}

TEST_F(Promotion, AnEmptyListHandsOutZeroAndFetchesNothing) {
  const test::LogCapture log;
  PromoManager& manager = Start(0);
  // Zero is the answer although the list has no element 0, so the result alone does not prove that
  // there is an app.
  EXPECT_EQ(manager.GetAppIndex(), 0);
  EXPECT_THAT(log.Text(), testing::HasSubstr("这里还没解析完就返回了"));
  bool reported = false;
  manager.DownloadAppData(0, [&](bool, bool, bool) { reported = true; });
  Settle();
  EXPECT_FALSE(reported);
}

TEST_F(Promotion, PicturesAreFetchedOnceAndReportedEveryTime) {
  PromoManager& manager = Start(1);
  server.Serve("/P/0/icon.png", {.body = "icon"});
  server.Serve("/P/0/anim.gif", {.body = "gif"});
  // No banner on the server.
  std::vector<std::string> reports;
  const auto report = [&](bool isIcon, bool isGif, bool isBanner) {
    reports.push_back(isIcon ? "icon" : isGif ? "gif" : isBanner ? "banner" : "?");
  };
  manager.DownloadAppData(0, report);
  manager.DownloadAppData(0, report);  // Shares the transfers under way.
  for (int frame = 0; frame < 100; ++frame) Settle();
  // Two calls for three pictures make six reports. The banner, which the server lacks, is reported
  // like the others, so a report means that the attempt has ended and not that a file exists.
  EXPECT_THAT(reports, testing::UnorderedElementsAre("icon", "icon", "gif", "gif", "banner", "banner"));
  EXPECT_EQ(engine::ReadFile(Folder() / "com.test.app0_icon_.bytes"), "icon");
  EXPECT_FALSE(exists(Folder() / "com.test.app0_banner_.bytes"));

  reports.clear();
  // The icon is cached by now: it is reported from within the call, with no frame in between, and
  // the request count stays as it was.
  const std::size_t asked = server.Requests().size();
  manager.DownloadAppIcon((*manager.appList)[0], report);
  EXPECT_EQ(reports, std::vector<std::string>{"icon"});  // Before the call returns.
  EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(Promotion, TheLongestIdThatIsListedHasEveryPictureCached) {
  // A file name holds 255 bytes, and the longest that is named after an id is the banner's while it
  // downloads.
  const std::string longest =
      "com.test." + std::string(255 - std::string_view("_banner_.bytes.temp").size() - 9, 'x');
  // The id has 9 + 227 = 236 characters, and 236 + 19 = 255 just fits. One more x makes 237, and
  // that app is left out of the list.
  PromoManager& manager = Start(List({longest, longest + "x"}));
  ASSERT_EQ(manager.appList->size(), 1u);
  for (const char* picture : {"icon.png", "anim.gif", "banner.png"})
    server.Serve(fmt::format("/P/0/{}", picture), {.body = picture});
  int reports = 0;
  manager.DownloadAppData(0, [&](bool, bool, bool) { ++reports; });
  for (int frame = 0; frame < 100; ++frame) Settle();
  EXPECT_EQ(reports, 3);
  for (const char* suffix : {"_icon_.bytes", "_gif_.bytes", "_banner_.bytes"})
    EXPECT_TRUE(exists(Folder() / (longest + suffix))) << suffix;
}

TEST_F(Promotion, AnAppStaysOpenedOnceTapped) {
  PromoManager& manager = Start(1);
  EXPECT_TRUE(manager.IsNewApp("com.test.app0"));
  EXPECT_EQ(manager.GetNewAppNum(), 1);
  manager.SetIsNewFasle("com.test.app0");
  EXPECT_FALSE(manager.IsNewApp("com.test.app0"));
  // The stored 1 means opened, the reverse of what the key suggests; the app counted as new before
  // this entry was made.
  EXPECT_EQ(engine::Service<engine::Preferences>().GetInt("appIsNewcom.test.app0"), 1);
  EXPECT_EQ(manager.GetNewAppNum(), 0);
}

TEST_F(Promotion, AFailedFetchKeepsTheCachedList) {
  // Has to be in place before the manager is created. Start is not used here, as it would put a
  // list on the server.
  engine::ReplaceFile(Folder() / "Game.xml", List(1));
  PromoManager& manager = engine::Object::Create("SDK").Add<PromoManager>();
  for (int frame = 0; frame < 100; ++frame) Settle();  // The server has no list: 404.
  EXPECT_EQ(manager.appList->size(), 1u);
}

}  // namespace
