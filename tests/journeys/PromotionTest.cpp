#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <thread>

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

// A promotion row shows its app's animation, whose frames are kept on disk once, and again after the list
// has been flicked away from it and back.
TEST_F(Promotion, AnAnimationIsCachedOnceAndShownAgainAfterAFlick) {
  Serve(Gift("Kite Harbour", "com.brelvann.kitewind", "V2/Promo/kitewind"));
  FreePlayList();
  const std::filesystem::path cache = game.DataDir() / "Promotion/savePath/com.brelvann.kitewind_textures";
  const auto flick = [&](int from, int to) {
    game.Do(fmt::format("pointer 0 down 360 {}", from));
    for (int step = 1; step <= 8; ++step) {
      game.Do(fmt::format("pointer 0 move 360 {}", from + (to - from) * step / 8));
      game.Do("step 0.02");
    }
    game.Do(fmt::format("pointer 0 up 360 {}", to));
    game.Do("step 0.5");
  };
  // Written by a worker, while the driver's frames run faster than real time.
  for (int wait = 0; wait < 500 && !exists(cache); ++wait) {
    game.Do("step 0.01");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(exists(cache)) << game.Log();
  for (int away = 0; away < 4; ++away) flick(1100, 300);
  for (int back = 0; back < 6; ++back) flick(300, 1100);
  game.Do("step 2");

  EXPECT_THAT(game.Do("tree UICanvas/MainPanel/bg/home/Views/FreeModel/Songs").Dump(),
              HasSubstr("Kite Harbour"));
  const std::string delays = engine::ReadFile(cache / "com.brelvann.kitewind.xml");
  int frames = 0;
  while (exists(cache / fmt::format("{}.png", frames))) ++frames;
  EXPECT_GT(frames, 1);
  EXPECT_THAT(delays, HasSubstr(fmt::format("<image{}>", frames - 1)));
  EXPECT_THAT(delays, testing::Not(HasSubstr(fmt::format("<image{}>", frames))));
  for (const char* failure : {"Gif texture get error.", "damaged", "cannot be written", "data is nothing."})
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr(failure))) << failure;
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
}

}  // namespace
