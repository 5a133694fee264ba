#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>

#include "engine/io/Files.h"
#include "support/Drive.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using test::Drive;
using testing::HasSubstr;

std::string Built(const std::string& path) { return engine::ReadFile(test::ProgramPath("server") + path); }

std::string Gift(const std::string& title, const std::string& package, const std::string& pictures) {
  return fmt::format(
      "<gift><title>{}</title><info>About it.</info><packagename>{}</packagename>"
      "<icon_imagePath>{}/icon.png</icon_imagePath><icon_gifPath>{}/anim.gif</icon_gifPath>"
      "<icon_bannerPath>{}/banner.png</icon_bannerPath></gift>",
      title, package, pictures, pictures, pictures);
}

// A promotion server of the test's own, with one app whose pictures it holds.
struct Promotion : testing::Test {
  void Serve(const std::string& gifts) {
    server.Serve("/V2/GameAndroid.xml", {.body = "<gifts>" + gifts + "</gifts>"});
    for (const char* picture : {"icon.png", "anim.gif", "banner.png"}) {
      server.Serve(fmt::format("/V2/Promo/kitewind/{}", picture),
                   {Built(fmt::format("/V2/Promo/kitewind/{}", picture))});
    }
  }

  // The free-play list, with the day's check-in claimed so that it does not open over the list.
  std::string FreePlayList() {
    for (const char* command : {"pref isAcceptProctol 1", "pref isRate 1", "pref GuideADSPanel 1",
                                "pref OnlineDay 1", "until UICanvas/MenuPanel", "step 1",
                                "press MenuPanel::IntoFree", "until UICanvas/MainPanel", "step 3"}) {
      game.Do(command);
    }
    return game.Do("tree UICanvas/MainPanel/bg/home/Views/FreeModel/Songs").Dump();
  }

  test::LoopbackServer server;
  test::TempDir settings;
  Drive game{
      {.flags = {"--settings",
                 settings.Write("settings.json", fmt::format(R"({{"promotion-server": "{}"}})", server.Url()))
                     .string()}}};
};

// Its files, the banner's while it downloads above all, would not fit in a file name.
TEST_F(Promotion, AnAppWhoseIdIsTooLongForItsFilesIsLeftOutOfTheList) {
  const std::string tooLong = "com.brelvann." + std::string(229, 'k');
  ASSERT_EQ(tooLong.size(), 242u);
  Serve(Gift("Kite Harbour", "com.brelvann.kitewind", "V2/Promo/kitewind") +
        Gift("Endless Name", tooLong, "V2/Promo/kitewind"));
  const std::string list = FreePlayList();
  EXPECT_THAT(list, HasSubstr("Kite Harbour"));
  EXPECT_THAT(list, testing::Not(HasSubstr("Endless Name")));
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
}

}  // namespace
