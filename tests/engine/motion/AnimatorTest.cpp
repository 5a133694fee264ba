/*
 * Drives animators, particle systems and box triggers on a test world, from components described
 * in JSON. The animator tests share a fox with two layers and a child named Hat, and read the
 * result from the sprite shown and the child's height. The particle and trigger tests build their
 * own objects and pick numbers that show what happened between two frames, not only at the end.
 */
#include "engine/motion/animator/Animator.h"

#include <gtest/gtest.h>

#include "engine/motion/particles/ParticleSystem.h"
#include "engine/motion/triggers/BoxTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

struct AnimatorTest : testing::Test {
  AnimatorTest() {
    world.resources.Write("Fox.png", EncodePng(Picture(4, 4)));
    world.resources.Write("Fox.sheet.json", R"({"sprites": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    // Idle shows two frames at 2 a second, so one round takes 1 second. Hop raises the hat from 0
    // to 4 in a second and then leads to Idle. The second layer names no default state and no
    // weight.
    world.resources.Write("Fox.anim.json", R"({"sheet": "Fox", "layers": [
      {"default": "Idle", "states": {
        "Idle": {"frames": ["a", "b"], "fps": 2, "loop": true},
        "Hop": {"next": "Idle", "tracks": [{"path": "Hat", "property": "y", "keys": [[0, 0], [1, 4]]}]},
        "Go": {"tracks": [{"property": "active", "keys": [[0, true], [1, false]]}]}}},
      {"states": {"Idle": {"frames": ["c"]}}}]})");
    fox = world
              .Make(R"({"components": {"Animator": {"controller": "Fox"}, "SpriteRenderer": {}},
                         "children": [{"name": "Hat"}]})")
              .Get<Animator>();
  }
  std::string Shown() const { return fox->Owner().Get<SpriteRenderer>().GetSprite()->Name(); }

  test::TestWorld world;
  Handle<Animator> fox;
};

TEST_F(AnimatorTest, LoopsItsDefaultStateAndLetsAWeightedLayerCoverIt) {
  EXPECT_EQ(Shown(), "a");
  // 1.6 rounds leave 0.6 of a round, which at two frames a round falls on the second, b.
  world.Run(1.6);
  EXPECT_EQ(Shown(), "b");
  EXPECT_NEAR(fox->Current().normalizedTime, 1.6, 1e-3);
  // The second layer now plays its state, but without weight it leaves the sprite alone.
  fox->Play("Idle", 1);
  EXPECT_EQ(Shown(), "b");
  fox->SetLayerWeight(1, 1);
  world.Frame();
  EXPECT_EQ(Shown(), "c");
}

TEST_F(AnimatorTest, AStateGoesOnWhileAskedForAndThenTakesItsTransition) {
  struct Asker : Component {
    // Asks for the state again on every update, which must neither restart it nor let it go on to
    // Idle.
    void Update() override { Owner().Get<Animator>().Play("Hop"); }
  };
  Component& asker = fox->Owner().Add<Asker>();
  world.Run(0.5);
  // An unknown state is passed over and the current one keeps running: half of Hop puts the hat at
  // 2.
  fox->Play("Missing");
  EXPECT_NEAR(fox->Owner().Child("Hat").LocalPosition().y, 2, 1e-3);
  world.Run(1);
  EXPECT_NEAR(fox->Current().normalizedTime, 1.5, 1e-3);

  asker.SetEnabled(false);
  // Nobody asks any longer, so this call starts Hop a quarter of the way in. The pose is applied
  // at once: 0.25 of 4 is 1.
  fox->Play("Hop", 0, 0.25f);
  EXPECT_EQ(fox->Owner().Child("Hat").LocalPosition().y, 1);
  // 0.25 + 0.8 passes the end at 1, so the transition to Idle is taken.
  world.Run(0.8);
  EXPECT_EQ(fox->Current().name, "Idle");
}

TEST_F(AnimatorTest, MayHideItsOwnObjectAndRestartsWhenShownAgain) {
  // The track has no path and so switches off the animator's own object, in the midst of its own
  // update.
  fox->Play("Go");
  world.Run(1.1);
  EXPECT_FALSE(fox->Owner().IsActive());
  fox->Owner().SetActive(true);
  EXPECT_EQ(fox->Current().name, "Idle");
  EXPECT_EQ(world.world.Failures(), 0);
}

TEST(ParticleSystem, PlaysAndStopsWithItsChildren) {
  test::TestWorld world;
  Object& sparks = world.Make(R"({"components": {"ParticleSystem": {"burst": 500, "life": 0.5}},
      "children": [{"name": "Trail", "components": {"ParticleSystem": {"rate": 10, "life": 2}}}]})");
  auto &burst = sparks.Get<ParticleSystem>(), &trail = sparks.Child("Trail").Get<ParticleSystem>();
  burst.Play();
  // The burst of 500 is cut to the capacity.
  EXPECT_EQ(burst.Count(), int{ParticleSystem::kCapacity});
  // At 10 a second the trail has emitted 10 by now. They live 2 seconds and outlast the next
  // half-second, while Stop on the parent keeps new ones from joining.
  world.Run(1.05);
  burst.Stop();
  world.Run(0.5);
  EXPECT_EQ(burst.Count(), 0);
  EXPECT_EQ(trail.Count(), 10);
}

// Writes down each entry and exit in the order they arrive, so one string shows both.
struct Gate : Component, TriggerListener {
  void OnTriggerEnter(BoxTrigger& other) override { heard += "+" + other.Owner().Name(); }
  void OnTriggerExit(BoxTrigger& other) override { heard += "-" + other.Owner().Name(); }
  std::string heard;
};

TEST(BoxTrigger, ReportsAlongThePathInOrderAndWhenHidden) {
  test::TestWorld world;
  Gate& gate = world.Make(R"({"components": {"BoxTrigger": {"zone": true}}})").Add<Gate>();
  Object& train = world.Make(R"({"children": [
      {"name": "b", "position": [0, 8], "scale": [1, 1, 0], "components": {"BoxTrigger": {}}},
      {"name": "a", "position": [0, 4], "components": {"BoxTrigger": {}}},
      {"name": "c", "position": [0, 20], "components": {"BoxTrigger": {}}},
      {"name": "aside", "position": [3, 5], "components": {"BoxTrigger": {}}}]})");
  world.Frame();
  // One step carries the boxes 20 down, right through the zone at the origin. The box a starts
  // nearest, at 4, and is reported before b at 8; c stops at 0, inside; aside passes 3 to the
  // right.
  train.SetLocalPosition({0, -20, 0});
  world.Frame();
  EXPECT_EQ(std::exchange(gate.heard, ""), "+a-a+b-b+c");

  // Shown again on the other side, it has no path through the zone.
  train.SetActive(false);
  train.SetActive(true);
  // This puts a and b back above the zone. Had the old path been kept, they would be reported as
  // crossing it again; only the exit of c, caused by hiding it, may be heard.
  train.SetLocalPosition({0, 0, 0});
  world.Frame();
  EXPECT_EQ(gate.heard, "-c");
}

}  // namespace
}  // namespace engine
