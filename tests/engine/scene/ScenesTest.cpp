/*
 * Loads small scenes from JSON into a test world and checks when the old scene gives way to the
 * new one. A load is requested by its index in the list of names, progresses as frames run, and
 * can be held back by the caller or by pictures that the host still reports as pending. The order
 * of the swap is read from a trace that the scenes' components write, and what survived it from
 * the world's root objects.
 */
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/Registry.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// Global because the registry creates the components without arguments. It is not emptied between
// tests, so a test clears it just before the steps it wants to compare.
std::string trace;

// Leaves a new object behind when it is destroyed.
struct Litterer : test::Probe {
  Litterer() : Probe(trace, {{"Destroy", [](Probe&) { Object::Create("Litter"); }}}) {}
};

struct SceneLoads : testing::Test {
  SceneLoads() {
    // Registered before the first load, since scenes name the component by its class. "Nobody" is
    // left unregistered, which is what makes the third scene fail.
    Service<Registry>().Add<Litterer>();
    game.resources.Write("One.json", R"({"children": [{"name": "A", "components": {"Litterer": {}}}]})");
    game.resources.Write("Two.json", R"({"children": [{"name": "B", "components": {"Litterer": {}}},
                                                      {"name": "C", "components": {"Litterer": {}}}]})");
    game.resources.Write("Broken.json", R"({"children": [{"name": "D", "components": {"Nobody": {}}}]})");
    // Each test therefore starts with A awake, and index 1 stands for the scene with B and C.
    scenes.LoadNow(0);
  }

  test::TestWorld game;
  Scenes& scenes =
      game.world.Provide(std::make_shared<Scenes>(std::vector<std::string>{"One", "Two", "Broken"}));
};

TEST_F(SceneLoads, AHeldSceneWaitsThenReplacesAllButKeptObjects) {
  Object::Create("Kept").KeepAcrossScenes();
  scenes.OnUnloaded([] { trace += "unloaded "; });
  const Ref<SceneLoad> load = scenes.Load(1, Scenes::Activation::Held);
  game.Run(0.1);
  // A held load stops at 0.9; the remainder is the swap itself, which waits for AllowActivation.
  EXPECT_EQ(load->Progress(), 0.9f);
  load->AllowActivation();
  trace.clear();
  game.Frame();
  // The whole swap fits in one frame: the old scene is gone before the unloaded handlers run, and
  // the new objects wake, start and update after that.
  EXPECT_EQ(trace,
            "A.Disable A.Destroy unloaded B.Awake B.Enable C.Awake C.Enable B.Start C.Start "
            "B.Update C.Update B.Late C.Late ");
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(Object::FindActive("Kept"));
  // Even an object created while the old scene was being destroyed goes with it.
  EXPECT_FALSE(Object::FindActive("Litter"));
}

std::vector<std::string> RootNames(const World& world) {
  std::vector<std::string> names;
  for (const Object* root : world.Roots()) names.push_back(root->Name());
  return names;
}

TEST_F(SceneLoads, TheOldSceneShowsUntilTheNewOnesPicturesAreReady) {
  game.host.picturesPending = true;
  const Ref<SceneLoad> load = scenes.Load(1);
  trace.clear();
  game.Run(1);
  EXPECT_FALSE(load->IsDone());
  EXPECT_TRUE(scenes.IsLoading());
  EXPECT_TRUE(Object::FindActive("A"));
  EXPECT_FALSE(Object::FindActive("B"));
  // Built asleep: nothing in the new scene has woken.
  EXPECT_EQ(trace.find('B'), std::string::npos) << trace;

  game.host.picturesPending = false;
  trace.clear();
  game.Frame();
  EXPECT_TRUE(load->IsDone());
  // Only the beginning is compared, as the updates that follow in this frame do not matter here.
  EXPECT_TRUE(trace.starts_with("A.Disable A.Destroy B.Awake B.Enable C.Awake C.Enable B.Start")) << trace;
  EXPECT_EQ(RootNames(game.world), (std::vector<std::string>{"B", "C"}));
}

TEST_F(SceneLoads, PicturesThatNeverComeHoldTheOldSceneOnlyAWhile) {
  game.host.picturesPending = true;
  const Ref<SceneLoad> load = scenes.Load(1);
  // Stops 0.1 seconds short of the limit, then passes it by as much, with the pictures pending all
  // along.
  game.Run(Scenes::kMostPictureWait - 0.1);
  EXPECT_FALSE(load->IsDone());
  game.Run(0.2);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(Object::FindActive("B"));
}

TEST_F(SceneLoads, ALoadThatReplacesOneWaitingForPicturesLeavesNothingOfIt) {
  game.host.picturesPending = true;
  const Ref<SceneLoad> replaced = scenes.Load(1);
  game.Run(0.1);
  const Ref<SceneLoad> load = scenes.Load(0);
  game.host.picturesPending = false;
  game.Run(0.1);
  EXPECT_FALSE(replaced->IsDone());
  EXPECT_TRUE(load->IsDone());
  // The sleeping B and C of the replaced load must be gone too, so the reloaded first scene has
  // the only root.
  EXPECT_EQ(RootNames(game.world), (std::vector<std::string>{"A"}));
}

TEST_F(SceneLoads, AReplacedOrBrokenLoadLeavesTheOldSceneStanding) {
  const Ref<SceneLoad> replaced = scenes.Load(1);
  game.Frame();
  scenes.Load(2);
  game.Run(0.1);
  EXPECT_FALSE(replaced->IsDone());
  EXPECT_FALSE(scenes.IsLoading());
  // Only the broken scene counts as a failure; being replaced is not one.
  EXPECT_EQ(game.world.Failures(), 1);
  ASSERT_EQ(game.world.Roots().size(), 1u);
  EXPECT_EQ(game.world.Roots()[0]->Name(), "A");
}

}  // namespace
