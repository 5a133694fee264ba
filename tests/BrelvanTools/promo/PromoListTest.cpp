/*
 * Feeds ReadPromoList small XML documents and checks which gifts reach the caller's list, in which
 * order and with which fields. Gift derives texts and paths from the package name, so an expected
 * value can be read off the id. The list is an output parameter, and the table test looks at it
 * even after a throw, because gifts read before a fault can stay in it.
 */
#include <gmock/gmock.h>

#include "BrelvanTools/promo/PromoList.h"
#include "support/LogCapture.h"

namespace {

using BrelvanTools::AppData;
using BrelvanTools::ReadPromoList;

constexpr const char* kOwnId = "com.brelvann.zub5";

// Without the banner the whole element is missing, which the reader treats as a fault and not as
// an empty path.
std::string Gift(std::string_view package, bool withBanner = true) {
  return fmt::format(
      "<gift><title>T {0}</title><info>I {0}</info><packagename>{0}</packagename>"
      "<icon_imagePath>p/{0}.png</icon_imagePath><icon_gifPath>p/{0}.gif</icon_gifPath>{1}</gift>",
      package, withBanner ? fmt::format("<icon_bannerPath>p/{}_b.png</icon_bannerPath>", package) : "");
}

// A file name holds 255 bytes, and the longest that the promotion folder names after an id is the banner's
// while it downloads.
constexpr std::size_t kLongestId = 255 - std::string_view("_banner_.bytes.temp").size();

// The prefix takes 6 characters, so the length has to be above 6: below it the subtraction wraps,
// and at 6 the id would end in a dot. The longest allowed, 255 - 19 = 236, gets 230 times x.
std::string IdOfLength(std::size_t length) { return "com.a." + std::string(length - 6, 'x'); }

struct ListCase {
  const char* what;
  std::string xml;
  std::vector<std::string> packages;
  bool fails;
};

// A skipped id lets reading go on, while a gift without a banner ends it: of four gifts the first
// two are kept, and the fourth, though whole, is not reached. Broken XML yields nothing, not even
// the whole gift before the break. Of the long ids 236 passes and 237 does not; 242 would fit a
// finished icon, 242 + 12 = 254, but its banner in transit would need 261.
TEST(PromoList, KeepsWellFormedGiftsOfOtherAppsUpToTheFirstFault) {
  const std::vector<ListCase> cases = {
      {"three apps, anywhere in the document",
       "<root>" + Gift("com.a.one") + "<more>" + Gift("com.a.two") + "</more>" + Gift("com.a_3.three") +
           "</root>",
       {"com.a.one", "com.a.two", "com.a_3.three"},
       false},
      {"the game itself", "<g>" + Gift("com.a.one") + Gift(kOwnId) + "</g>", {"com.a.one"}, false},
      {"only the game itself", "<g>" + Gift(kOwnId) + "</g>", {}, false},
      {"ids that would reach outside the folder or the store's address",
       "<g>" + Gift("../../evil") + Gift("com.a/b") + Gift("com..a") + Gift(".com.a") + Gift("com.a.") +
           Gift("com.a&x=1") + Gift("com.a b") + Gift("") + Gift("com.a.ok") + "</g>",
       {"com.a.ok"},
       false},
      {"ids too long to name their files",
       "<g>" + Gift(IdOfLength(kLongestId)) + Gift(IdOfLength(kLongestId + 1)) + Gift(IdOfLength(242)) +
           "</g>",
       {IdOfLength(kLongestId)},
       false},
      {"a third gift without its banner",
       "<g>" + Gift("com.a.one") + Gift("com.a.two") + Gift("com.a.three", false) + Gift("com.a.four") +
           "</g>",
       {"com.a.one", "com.a.two"},
       true},
      {"broken XML", "<g>" + Gift("com.a.one") + "<gift><title>", {}, true},
      {"an empty file", "", {}, true},
  };
  for (const ListCase& test : cases) {
    // Declared outside the try block so that the gifts kept before a throw can still be compared.
    std::vector<AppData> apps;
    bool failed = false;
    try {
      ReadPromoList(test.xml, kOwnId, apps);
    } catch (const std::exception&) {
      failed = true;
    }
    std::vector<std::string> packages;
    for (const AppData& app : apps) packages.push_back(app.packageName);
    EXPECT_EQ(packages, test.packages) << test.what;
    EXPECT_EQ(failed, test.fails) << test.what;
  }
}

TEST(PromoList, FillsEveryFieldOfAGift) {
  std::vector<AppData> apps;
  ReadPromoList("<g>" + Gift("com.a.one") + "</g>", kOwnId, apps);
  // Ends the test on a wrong count, as the next line takes the first element.
  ASSERT_EQ(apps.size(), 1u);
  const AppData& app = apps[0];
  EXPECT_EQ(app.name, "T com.a.one");
  EXPECT_EQ(app.description, "I com.a.one");
  EXPECT_EQ(app.appId, "com.a.one");
  EXPECT_EQ(app.iconPath_down, "p/com.a.one.png");
  EXPECT_EQ(app.gifPath_down, "p/com.a.one.gif");
  EXPECT_EQ(app.bannerPath_down, "p/com.a.one_b.png");
}

TEST(PromoList, ASkippedIdIsLogged) {
  const test::LogCapture log;
  std::vector<AppData> apps;
  ReadPromoList("<g>" + Gift("../evil") + Gift(IdOfLength(kLongestId + 1)) + "</g>", kOwnId, apps);
  // Both grounds for skipping, a forbidden character and a length of 237, have to name the id in
  // the log.
  EXPECT_THAT(log.Text(), testing::HasSubstr("../evil"));
  EXPECT_THAT(log.Text(), testing::HasSubstr(IdOfLength(kLongestId + 1)));
}

}  // namespace
