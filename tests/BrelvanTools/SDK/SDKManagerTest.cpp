/*
 * Follows the SDK root through its life: its creation, a second root in the same world or in a
 * later scene, and the release of the singletons added to it. The fixture tests build the root in
 * SdkWorld and compare the static accessors with the components on the root object. The release
 * tests use a bare TestWorld, and one of them destroys its world midway to read the order of the
 * releases from a global string. The last test toggles an object with an AdsEvent component and
 * counts what its listener hears.
 */
#include "BrelvanTools/SDK/SDKManager.h"

#include <gmock/gmock.h>

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/AdsEvent.h"
#include "BrelvanTools/SDK/SdkWorld.h"
#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "BrelvanTools/SDK/varno/VarnoAdManager.h"
#include "BrelvanTools/promo/PromoManager.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/EventManager.h"

namespace {

using namespace BrelvanTools;
using testing::ElementsAre;

// Outlives the world, whose destruction appends to it, so a test that reads it has to clear it
// first.
std::string order;

// Notes its start and its release.
template <char Name>
struct Noting : Singleton<Noting<Name>> {
  void Init() override { ++inits; }
  void Release() override { order += Name; }
  // Static, so each Name has a count of its own that survives the world.
  static inline int inits = 0;
};

struct SDKManagerTest : sdk_test::SdkWorld {
  template <class T>
  static int CountOn(const Object& object) {
    return static_cast<int>(object.FindAll<T>().size());
  }
};

TEST_F(SDKManagerTest, TheRootStartsAnalyticsAndAddsEachComponentOnce) {
  Object& root = MakeRoot();
  // The match is exact, so a second start of the library would fail here too.
  EXPECT_THAT(statistics->log.All(), ElementsAre("init ZUB5 false"));
  EXPECT_EQ(SDKManager::_rootObj.Get(), &root);
  EXPECT_EQ(AdController::Instance(), &root.Get<AdController>());
  EXPECT_EQ(AdController::GetInstance(), AdController::Instance());
  EXPECT_EQ(AdmobManager::GetInstance(), &root.Get<AdmobManager>());
  EXPECT_EQ(VarnoAdManager::GetInstance(), &root.Get<VarnoAdManager>());
  EXPECT_EQ(PromoManager::GetInstance(), &root.Get<PromoManager>());
  EXPECT_TRUE(root.Get<AdmobManager>().isInit);
  EXPECT_TRUE(root.Get<PromoManager>().isInit);
  // No ad SDK was provided: neither network is supported here.
  EXPECT_THAT(logs.Text(), testing::HasSubstr("the first ad network is not supported here"));
  EXPECT_FALSE(root.Get<VarnoAdManager>().isInit);
}

TEST_F(SDKManagerTest, ASecondRootRemovesItselfAndAddsNothing) {
  Object& root = MakeRoot();
  // A handle and not a reference, because the object is gone after the next frame and the handle
  // then tests false.
  Handle<Object> second = MakeRoot();
  EXPECT_TRUE(second->IsDoomed());
  Frame(0);
  EXPECT_FALSE(second);
  EXPECT_EQ(SDKManager::Instance(), &root.Get<SDKManager>());
  for (const int count : {CountOn<SDKManager>(root), CountOn<AdController>(root), CountOn<AdmobManager>(root),
                          CountOn<VarnoAdManager>(root), CountOn<PromoManager>(root)}) {
    EXPECT_EQ(count, 1);
  }
  // Still one entry: the second root did not start the statistics again.
  EXPECT_THAT(statistics->log.All(), ElementsAre("init ZUB5 false"));
}

TEST_F(SDKManagerTest, ALaterSceneWithARootOfItsOwnKeepsTheFirst) {
  const std::string scene =
      R"({"children": [{"name": "SDK", "components": {"SDKManager": {}}}, {"name": "Box"}]})";
  resources.Write("Scenes/Entry.json", scene);
  resources.Write("Scenes/Start.json", scene);
  auto& scenes =
      world.Provide(std::make_shared<Scenes>(std::vector<std::string>{"Scenes/Entry", "Scenes/Start"}));
  scenes.LoadNow(0);
  Handle<SDKManager> first = SDKManager::Instance();
  scenes.Load(1);
  ASSERT_TRUE(Await([&] { return scenes.ActiveIndex() == 1; }));
  // Gives the doomed second root a frame to go before the roots are counted.
  Frame(0);
  EXPECT_EQ(SDKManager::Instance(), first.Get());
  int roots = 0;
  for (const Object* object : world.Roots()) roots += object->Find<SDKManager>() != nullptr;
  EXPECT_EQ(roots, 1);
  EXPECT_NE(Object::FindActive("Box"), nullptr);
  EXPECT_EQ(first->Owner().FindAll<AdController>().size(), 1u);
}

TEST(SDKManagerReleaseTest, AddingTwiceKeepsOneAndTheReleasesRunLastAddedFirst) {
  // A repeated run counts afresh.
  Noting<'a'>::inits = 0;
  order.clear();
  // Held by pointer so that the test can end the world itself and look at the order afterwards.
  auto game = std::make_unique<test::TestWorld>();
  Object::Create("SDK").Add<SDKManager>();
  Noting<'a'>& first = SDKManager::AddSingleton<Noting<'a'>>();
  SDKManager::AddSingleton<Noting<'b'>>();
  EXPECT_EQ(&SDKManager::AddSingleton<Noting<'a'>>(), &first);
  EXPECT_EQ(&SDKManager::GetSingleton<Noting<'a'>>(), &first);
  EXPECT_EQ(Noting<'a'>::inits, 1);
  EXPECT_EQ(SDKManager::_rootObj->FindAll<Noting<'a'>>().size(), 1u);
  // A passing frame releases nothing; only the end of the world below does.
  game->Frame();
  EXPECT_EQ(order, "");
  game.reset();
  EXPECT_EQ(order, "ba");
}

TEST(SDKManagerReleaseTest, SetInstanceKeepsTheFirst) {
  test::TestWorld game;
  auto& a = Object::Create("A").Add<Noting<'x'>>();
  auto& b = Object::Create("B").Add<Noting<'x'>>();
  Singleton<Noting<'x'>>::SetInstance(a);
  Singleton<Noting<'x'>>::SetInstance(b);
  EXPECT_EQ(Noting<'x'>::GetInstance(), &a);
}

TEST_F(SDKManagerTest, TheGameSceneIsAnnouncedOnTheAdsBus) {
  Component& listener = Object::Create("Listener").Add<Component>();
  int heard = 0;
  // Counts only announcements that carry a sender.
  EventManager<GameEventForAds>::AddListener(GameEventForAds::OnEnterGame, &listener,
                                             [&](Component* sender) { heard += sender != nullptr; });
  Object& scene = Make(R"({"components": {"AdsEvent": {}}})");
  EXPECT_EQ(heard, 1);
  // Switching off and on again adds one announcement in all, from 1 to 2.
  scene.SetActive(false);
  scene.SetActive(true);
  EXPECT_EQ(heard, 2);
}

}  // namespace
