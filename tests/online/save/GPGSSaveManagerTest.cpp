/*
 * Runs the save manager against the desktop's games service, from sign-in to upload. A sign-in
 * links the account to the installation, reads the cloud copy, merges it in the first time and
 * then uploads; later uploads come from a timer or an event. The tests judge this by the stored
 * preferences, the saved file on disk, the noted toasts and the number of data refreshes. Values
 * meant for upload are set through the proxy, since the manager commits nothing until something
 * has passed through it.
 */
#include "online/save/GPGSSaveManager.h"

#include <gtest/gtest.h>

#include "app/Components.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/http/Http.h"
#include "engine/scene/Registry.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/events/EventManager.h"
#include "foundation/ports/Spinner.h"
#include "foundation/ports/Toast.h"
#include "foundation/records/SaveData.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopGamesService.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

// Kept at file scope because the panels that add to it are made from prefabs and know nothing of
// the running test.
std::vector<std::string> toasts;

// Stands for every panel; the toasts are noted.
struct NotedPanel : UIBase, Spinner, Toast {
  void ReshUITimeOut(int) override {}
  void SetText(const std::string& text, float) override { toasts.push_back(text); }
  void showTouchBg() override {}
};

// A run with the desktop's games service, whose saved games lie beside the data folder.
struct CloudSave : testing::Test, test::TestWorld {
  using TestWorld::Run;

  CloudSave() {
    // The last test's toasts are not this one's.
    toasts.clear();
    Registry& registry = world.Provide(std::make_shared<Registry>());
    app::RegisterComponents(registry);
    registry.Add<NotedPanel>();
    // Every panel name gets a prefab with the same component, so whichever panel the manager
    // opens, its calls land in NotedPanel.
    for (std::string_view name : UIManager::UInames) {
      resources.Write(fmt::format("UIPanel/{0}/prefab/{0}.json", name),
                      R"({"components": {"RectTransform": {}, "NotedPanel": {}}})");
    }
    world.Provide(std::make_shared<Preferences>(settings.dataDir));
    world.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(settings));
    const auto games = std::make_shared<platform::DesktopGamesService>(settings, Service<platform::Device>());
    // One object is provided under both its own type and the interface, so both lookups reach the
    // same sign-in and saved games.
    world.Provide(games);
    world.Provide<platform::GamesService>(games);
    DataManager::init();
    Make(R"({"name": "UICanvas", "components": {"Canvas": {}, "UIManager": {}}})");
    Make(R"({"name": "Save", "components": {"GPGSSaveManager": {}}})");
    // The listener is registered with a component, so an otherwise empty object supplies one.
    EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, &Make("{}").Add<Component>(),
                                         [this] { ++refreshes; });
    Frame();
  }
  // Checked at the end of each test of this fixture, so a failure recorded by the world fails a
  // test whose own expectations passed.
  ~CloudSave() override { EXPECT_EQ(world.Failures(), 0); }

  static Preferences& Store() { return Service<Preferences>(); }
  static GPGSSaveManager& Manager() { return *GPGSSaveManager::Instance; }
  bool Spinning() { return UIManager::Instance().IsActive(UIType::LOADINGPANEL); }

  void SignIn(bool clickLogin = false) {
    Manager().GPLogin(clickLogin);
    // Long enough for the answers, and for the spinner to hide.
    Run(1);
  }
  std::filesystem::path CloudFile() const {
    return settings.SavedGamesFolder() / settings.account / GPGSSaveManager::SavePrefsFileName;
  }
  // The data of the saved game, with the version that holds it.
  std::pair<std::int64_t, std::string> Cloud() const {
    // A missing file reads as version 0 with no data, the same version the service gives a game
    // never committed.
    if (!exists(CloudFile())) return {0, ""};
    const std::string text = ReadFile(CloudFile());
    // The file is one line of JSON header followed by the data. Cutting at the first line end
    // leaves later ones inside the data alone.
    const std::size_t lineEnd = text.find('\n');
    return {Json::Parse(text.substr(0, lineEnd), "header")["version"].Int64(), text.substr(lineEnd + 1)};
  }
  // Writes the service's own file layout by hand. Version 7 is the starting point for the tests: 8
  // afterwards means one upload, and 7 means none.
  void PutInCloud(const std::string& data) const {
    ReplaceFile(CloudFile(), R"({"version": 7, "playedSeconds": 50, "description": ""})"
                             "\n" +
                                 data);
  }

  test::TempDir folder;
  // A reference to the object the world provides, so a test that changes the account here changes
  // it for the service too. It needs folder to be built first.
  platform::Settings& settings = world.Provide(
      std::make_shared<platform::Settings>(platform::Settings{.version = "1", .dataDir = folder / "data"}));
  int refreshes = 0;
};

TEST(DisplayId, IsADigestOfTheIdAndTheSaltInThreeGroups) {
  test::TestWorld world;
  // The expected ids are written out because they must stay stable: the id is stored at the first
  // sign-in, and an account whose id differs from the stored one is turned away.
  const std::pair<std::string, std::string> cases[] = {
      {"", "INVALID_ID"},
      {"g01234567890123456789", "P968-703C-9D8A"},
      {"local-player", "P120-FD23-C06D"},
      {"Ünïcødé 玩家", "P7A5-71B1-6E90"},
  };
  for (const auto& [id, display] : cases) EXPECT_EQ(GPGSSaveManager::GenerateDisplayID(id), display) << id;

  // The salt is a setting, and changing it changes every id.
  world.world.Provide(std::make_shared<platform::Settings>(platform::Settings{.displayIdSalt = "other"}));
  EXPECT_NE(GPGSSaveManager::GenerateDisplayID("local-player"), "P120-FD23-C06D");
}

TEST_F(CloudSave, TheFirstSignInLinksTheAccountAndUploadsOnceTheEmptyCopyIsRead) {
  // Set through the proxy rather than the store, otherwise there would be nothing to upload.
  PlayerPrefsProxy::SetInt("coin", 12);
  SignIn();
  EXPECT_TRUE(Manager().GoogleLoginSuccess);
  EXPECT_EQ(Store().GetString("GoogleLocalID"), Manager().displayID);
  // P, eleven digits and two dashes make 14 characters.
  EXPECT_EQ(Manager().displayID.size(), 14u);
  // The mark is set even though the cloud held no file: an empty copy counts as read.
  EXPECT_TRUE(Store().HasKey("Frist_CloudLoad"));
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(toasts.empty());

  const auto [version, data] = Cloud();
  EXPECT_EQ(version, 1);
  EXPECT_EQ(Json::Parse(data, "copy")["coin"], 12);
  // The link belongs to this installation and is left out of the copy.
  EXPECT_EQ(Json::Parse(data, "copy").Find("GoogleLocalID"), nullptr);
}

TEST_F(CloudSave, AnotherAccountThanTheLinkedOneIsNotSignedIn) {
  // A well-formed id that is not the one derived for this account, as if another account had been
  // linked before.
  Store().SetString("GoogleLocalID", "P000-0000-0000");
  PutInCloud(R"({"coin": 500})");
  SignIn(true);
  EXPECT_FALSE(Manager().GoogleLoginSuccess);
  // The refusal still posts one refresh, but even a sign-in the player asked for brings no toast.
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(toasts.empty());
  // The spinner waits for its own time-out.
  EXPECT_TRUE(Spinning());
  EXPECT_FALSE(Store().HasKey("Frist_CloudLoad"));
  EXPECT_EQ(SaveData::Instance().coin, 0);

  PlayerPrefsProxy::SetInt("coin", 3);
  // The event must not upload while signed out: the version stays 7, so the other account's copy
  // with 500 coins survives.
  EventManager<DataEvent>::PostNotification(DataEvent::GoogeleDataUpLoad, nullptr);
  Run(1);
  EXPECT_EQ(Cloud().first, 7);
}

TEST_F(CloudSave, TheCopyIsMergedInOnlyAtTheFirstReadOfAnInstallation) {
  Store().SetInt("coin", 40);
  Store().SetFloat("songInfo_1090_HightScore", 900);
  // The values above went straight into the store, so the game's state is loaded again to hold
  // them before the merge.
  DataManager::LoadGameDataFromJson();
  PutInCloud(R"({"coin": 500, "songInfo_1090_HightScore": 100.5, "musicSwitch": 0})");
  SignIn();
  const SaveData& state = SaveData::Instance();
  // The copy's 500 coins replace the local 40, while the local high score of 900 outlasts the
  // copy's 100.5.
  EXPECT_EQ(state.coin, 500);
  EXPECT_FALSE(state.musicSwitch);
  EXPECT_FLOAT_EQ(Store().GetFloat("songInfo_1090_HightScore"), 900);
  EXPECT_TRUE(Store().HasKey("Frist_CloudLoad"));
  // The first upload came after the read, and holds both sides.
  const auto [version, data] = Cloud();
  EXPECT_EQ(version, 8);
  EXPECT_EQ(Json::Parse(data, "copy")["coin"], 500);

  PutInCloud(R"({"coin": 9000})");
  SignIn(true);
  // The mark from the first read is set, so this sign-in leaves the 9000 coins in the cloud unread
  // into the state.
  EXPECT_EQ(state.coin, 500);
  EXPECT_EQ(toasts, std::vector<std::string>{"GooglePlay account login successful !"});
}

TEST_F(CloudSave, ABrokenCopyIsLoggedAndChangesNothing) {
  Store().SetInt("coin", 40);
  PutInCloud("[not a copy");
  const test::LogCapture log;
  SignIn();
  EXPECT_NE(log.Text().find("从文件加载PlayerPrefs失败: "), std::string::npos) << log.Text();
  // The sign-in itself still counts as successful; what fails is the merge, and it leaves the
  // local coins at 40.
  EXPECT_EQ(Store().GetInt("coin"), 40);
  EXPECT_TRUE(Manager().GoogleLoginSuccess);
}

TEST_F(CloudSave, NothingIsCommittedWhileNothingHasPassedThroughTheProxy) {
  SignIn();
  EventManager<DataEvent>::PostNotification(DataEvent::GoogeleDataUpLoad, nullptr);
  Run(1);
  // The read has finished, so the absent file is not due to an upload still waiting for it.
  EXPECT_TRUE(Store().HasKey("Frist_CloudLoad"));
  EXPECT_FALSE(exists(CloudFile()));

  PlayerPrefsProxy::SetInt("coin", 3);
  EventManager<DataEvent>::PostNotification(DataEvent::GoogeleDataUpLoad, nullptr);
  Run(1);
  EXPECT_EQ(Json::Parse(Cloud().second, "copy")["coin"], 3);
}

TEST_F(CloudSave, SavesComeEveryFiveMinutesOfGameTimeWhileSignedIn) {
  PlayerPrefsProxy::SetInt("coin", 1);
  SignIn();
  ASSERT_EQ(Cloud().first, 1);
  // The sign-in took one second, so 298 more and the short run come to about 299.1, just under the
  // 300 of an interval. The single second further down crosses it.
  Frame(298);
  // Gives a commit started by the long frame the frames it needs to reach the file.
  Run(0.1);
  EXPECT_EQ(Cloud().first, 1);
  Frame(1);
  Run(0.1);
  EXPECT_EQ(Cloud().first, 2);

  // A paused game keeps its time, whatever passes outside.
  Time::SetScale(0);
  Frame(1000);
  Run(0.1);
  EXPECT_EQ(Cloud().first, 2);
  Time::SetScale(1);
  // The 1000 seconds at scale 0 added nothing, so a full interval from here brings one save, not
  // several.
  Frame(300);
  Run(0.1);
  EXPECT_EQ(Cloud().first, 3);
}

TEST_F(CloudSave, AFailedSignInToastsOnlyWhenThePlayerAskedForIt) {
  struct Case {
    bool offline;
    bool signsIn;
    std::string account;
  };
  // Three ways to fail, each with the other conditions in order: no network, a sign-in that is
  // refused, and an empty account.
  const Case cases[] = {{true, true, "local-player"}, {false, false, "local-player"}, {false, true, ""}};
  for (const Case& failing : cases) {
    Http::SetOffline(failing.offline);
    settings.accountSignsIn = failing.signsIn;
    settings.account = failing.account;
    for (const bool clickLogin : {false, true}) {
      toasts.clear();
      SignIn(clickLogin);
      EXPECT_FALSE(Manager().GoogleLoginSuccess);
      // A failed sign-in takes the spinner down itself, unlike one with an account that isn't the
      // linked one.
      EXPECT_FALSE(Spinning());
      EXPECT_EQ(toasts, clickLogin ? std::vector<std::string>{"please check your network and try again"}
                                   : std::vector<std::string>{});
    }
  }
  EXPECT_EQ(refreshes, 0);
  EXPECT_FALSE(Store().HasKey("GoogleLocalID"));
  // The offline switch is not part of the fixture and would carry over into the next test.
  Http::SetOffline(false);
}

}  // namespace
