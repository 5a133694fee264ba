#include "foundation/scenes/LoadScene.h"

#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/ports/Catalogue.h"
#include "foundation/ports/LoadingScreen.h"
#include "foundation/ports/MainScreen.h"
#include "foundation/ports/OnlineServices.h"
#include "foundation/ports/RateDialog.h"
#include "foundation/ports/Splash.h"
#include "foundation/ports/Toast.h"
#include "foundation/records/GameManager.h"
#include "foundation/scenes/Configuration.h"
#include "foundation/ui/UIBase.h"
#include "support/OnlineWorld.h"

namespace {

std::string story;
// The load that a screen was handed; the scene does not change until Arrive allows its activation.
Ref<SceneLoad> held;

void Note(const std::string& step) { story += (story.empty() ? "" : ", ") + step; }

// Stands for every panel, and notes what it is asked.
struct AnyPanel : UIBase, LoadingScreen, MainScreen, RateDialog, Splash, Toast {
  void LeadToSong(SongRef song, Action) override { Note("song " + song->SongID); }
  void LeadToMainScreen(Ref<SceneLoad> load) override { Note("to main"), held = load; }
  void LeadToTitleMenu(Ref<SceneLoad> load) override { Note("to title"), held = load; }
  bool IsOnFirstSongTab() const override { return true; }
  void FillSongList() override { Note("songs"); }
  void OfferCheckIn() override { Note("check-in"); }
  void SetIsExit(bool isExit) override { Note(isExit ? "exit" : "rate"); }
  void RunSplash() override { Note("splash"); }
  void SetText(const std::string& text, float) override { Note(text); }
  void showTouchBg() override {}
};

struct NoLists : Component, Catalogue {
  void Awake() override { current = this; }
  void CheckLists() const override {}
  void ReadLists() override { Note("lists"); }
  int WeekCount() const override { return 0; }
  std::map<int, SkinData>& Skins(int) override { return skins; }
  std::map<int, SkinData> skins;
};

struct NotedServices : OnlineServices {
  void SignInQuietly() override { Note("sign-in"); }
  void DeliverDownloads() override {}
  void ShowBanner() override { Note("banner"); }
};

struct LoadSceneTest : testing::Test, test::OnlineWorld {
  using OnlineWorld::Run;

  LoadSceneTest() {
    Registry& registry = world.Provide(std::make_shared<Registry>());
    app::RegisterComponents(registry);
    registry.Add<AnyPanel, NoLists>();
    for (std::string_view name : UIManager::UInames) {
      resources.Write(fmt::format("UIPanel/{0}/prefab/{0}.json", name),
                      R"({"components": {"RectTransform": {}, "AnyPanel": {}}})");
    }
    resources.Write("Empty.json", "{}");
    resources.Write("Entry.json", R"({"children": [
      {"name": "Game", "components": {"NoLists": {}, "LoadScene": {}, "AudioManager": {}}},
      {"name": "UICanvas", "components": {"Canvas": {}, "UIManager": {}, "ShowPanel": {}}}]})");
    world.Provide<OnlineServices>(std::make_shared<NotedServices>());
    // The stored acceptance makes this a returning player, and it must be there before the entry
    // scene loads.
    world.Provide(std::make_shared<Preferences>(resources.Path())).SetInt("isAcceptProctol", 1);
    scenes.LoadNow(LoadScene::kEntryScene);
    Settle();
    opening = std::exchange(story, "");
  }
  ~LoadSceneTest() override { EXPECT_EQ(world.Failures(), 0); }

  // What happens until the scene has changed.
  std::string Arrive() {
    const int from = scenes.ActiveIndex();
    Run(0.1);
    // A move that hands no load to a screen leaves this null and changes the scene by itself.
    if (held) {
      EXPECT_EQ(scenes.ActiveIndex(), from);
      std::exchange(held, nullptr)->AllowActivation();
    }
    Run(0.1);
    if (UIManager::Instance().IsActive(UIType::OFFNET)) Note("offline");
    return std::exchange(story, "");
  }

  // Moves name scenes by their index in this list. The last three share one empty file, so only
  // the index tells them apart.
  Scenes& scenes =
      world.Provide(std::make_shared<Scenes>(std::vector<std::string>{"Entry", "Empty", "Empty", "Empty"}));
  SaveData& state = SaveData::Instance();
  std::string opening;
};

TEST_F(LoadSceneTest, AReturningPlayerGetsTheSplashAndARevive) {
  EXPECT_EQ(opening, "lists, sign-in, splash");
  EXPECT_EQ(Time::TargetFrameRate(), 120);
  GameManager::IsPlay = true;
  EventManager<GameSceneEvent>::PostNotification(GameSceneEvent::Revive, nullptr);
  EXPECT_FALSE(GameManager::IsPlay);
  EXPECT_TRUE(UIManager::Instance().IsActive(UIType::REVIVE));

  const Handle<Object> second = Make(R"({"components": {"LoadScene": {}}})");
  Frame();
  EXPECT_FALSE(second);
  // An empty story shows that the second one repeated none of the opening steps before it went.
  EXPECT_EQ(story, "");
}

TEST_F(LoadSceneTest, OnlyAGoodReplyWithAWebAddressMovesTheContent) {
  const std::string good = R"({"head": {"code": 200}, "data": {"url": "https://songs.example"}})";
  // After the good reply, each row spoils something: the HTTP status, the code, the scheme, the
  // type of the address, the data, the outer object or the JSON itself. The rows share a static,
  // so the second also shows that a failed fetch puts the server's own address back over the one
  // from the first.
  const std::pair<test::ServedReply, std::string> cases[] = {
      {{good}, "https://songs.example"},
      {{good, 500}, server.Url()},
      {{R"({"head": {"code": "201"}, "data": {"url": "https://songs.example"}})"}, server.Url()},
      {{R"({"head": {"code": "200"}, "data": {"url": "file:///etc"}})"}, server.Url()},
      {{R"({"head": {"code": "200"}, "data": {"url": 5}})"}, server.Url()},
      {{R"({"head": {"code": "200"}})"}, server.Url()},
      {{"[" + good + "]"}, server.Url()},
      {{"<html>"}, server.Url()},
  };
  for (const auto& [reply, address] : cases) {
    server.Serve("/updateurl", reply);
    LoadScene::Instance->StartRoutine(FetchContentAddress());
    Settle();
    EXPECT_EQ(DataManager::downloadPath, address) << reply.body;
  }
  for (const std::string body : {"[]", "{}"}) {
    // Cleared for each body, so that true can only come from the reply: an object without a
    // position counts as the bottom, an array changes nothing.
    state.IsBannerPosBottom = false;
    server.Serve("/updatepos", {body});
    LoadScene::Instance->StartRoutine(FetchBannerPosition());
    Settle();
    EXPECT_EQ(state.IsBannerPosBottom, body == "{}");
  }
}

TEST_F(LoadSceneTest, TheCheckInIsOfferedTheFrameAfterTheMainScreenIsBuilt) {
  LoadScene::Instance->LoadGametoMain(nullptr);
  EXPECT_EQ(story, "songs");
  Frame();
  EXPECT_EQ(std::exchange(story, ""), "songs, check-in");
  // Lets the rest of the move finish before the world goes.
  Settle();
}

TEST_F(LoadSceneTest, EachMoveEndsInItsScene) {
  LoadScene& moves = *LoadScene::Instance;
  moves.LoadGametoMain([] { Note("action"); });
  EXPECT_EQ(Arrive(), "songs, action, check-in");
  moves.LoadMainScene();
  EXPECT_EQ(Arrive(), "to main, banner");
  EXPECT_EQ(scenes.ActiveIndex(), LoadScene::kMainScene);

  moves.MainSceneToStart();
  Arrive();
  EXPECT_EQ(scenes.ActiveIndex(), LoadScene::kStartScene);
  EXPECT_TRUE(UIManager::Instance().IsActive(UIType::MENU));
  EXPECT_EQ(UIManager::Instance().ActiveCount(), 1);

  // Starting in the game scene, and not where the move ends, makes the index below a real check.
  scenes.LoadNow(LoadScene::kGameScene);
  moves.LoadStoryStartScene();
  EXPECT_EQ(Arrive(), "to title, banner");
  EXPECT_EQ(scenes.ActiveIndex(), LoadScene::kStartScene);
}

TEST_F(LoadSceneTest, AReturnFromASongBringsTheToastAndTheRateRequestOrElseTheOfflineCheck) {
  struct Case {
    bool freePlay;
    int declinedOnDay;
    std::string story;
  };
  clock.SetDate(DateTime(2030, 6, 5, 12).ToUtc());
  Http::SetOffline(true);
  state.IsFreeMode = true;
  // At noon on June 5, January 4 is 152 whole days back and January 5 is 151, so the rate request
  // comes in the second row only. The offline check is last in line: the network is off in all
  // three rows, but the panel shows only where neither toast nor request came.
  for (const Case& one :
       {Case{true, 5, "to main, GOT 20 BEANS!, banner"}, Case{false, 4, "to main, banner, rate"},
        Case{false, 5, "to main, banner, offline"}}) {
    // Each row ends in the main scene, so the next must go back first.
    scenes.LoadNow(LoadScene::kGameScene);
    state.rateDate = DateTime(2030, 1, one.declinedOnDay);
    one.freePlay ? LoadScene::Instance->LoadStoryMainScene(false) : LoadScene::Instance->LoadStoryMainScene();
    EXPECT_EQ(Arrive(), one.story);
    EXPECT_EQ(scenes.ActiveIndex(), LoadScene::kMainScene);
  }
}

}  // namespace
