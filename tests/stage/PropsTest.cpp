/*
 * Runs stage props in small scenes built from JSON and reads back their positions, colours and
 * active flags after a stretch of simulated time. The fixture is itself the test world, so tests
 * call Make, Frame and Wait directly. Flights, fades and shakes are started and stopped by chart
 * events posted on the float bus, while the attack and the coins are driven by direct calls and
 * static fields.
 */
#include <gtest/gtest.h>

#include "app/Components.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameManager.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"
#include "stage/props/CollectCoinsEff.h"
#include "stage/props/dodge.h"
#include "support/TestWorld.h"

namespace {

struct PropsTest : testing::Test, test::TestWorld {
  PropsTest() { app::RegisterComponents(Service<Registry>()); }

  // The bus only delivers the event; the frames run afterwards give the listening props time to
  // act on it.
  void Post(GameSceneEvent event, float value, double thenSeconds) {
    EventManager<GameSceneEvent, float>::PostNotification(event, nullptr, value);
    TestWorld::Run(thenSeconds);
  }
  void Wait(double seconds) { TestWorld::Run(seconds); }
};

TEST_F(PropsTest, IdleMotionFollowsGameTimeAndEqualBoundsHoldTheAngle) {
  // The world is a second old before the prop exists, so the two height checks fall at game times
  // 2 and 4, not at the prop's own ages 1 and 3. The height is 5 + 2 = 7 at the first and back at
  // 5 at the second.
  Wait(1);
  Object& prop = Make(R"({"position": [0, 5], "components": {"objmove": {
      "PosYanim": true, "YMaxRange": 2, "PosZanim": true, "ZMinRange": 7, "ZMaxRange": 7}}})");
  Wait(1);
  EXPECT_NEAR(prop.LocalPosition().y, 7, 0.02);
  Wait(2);
  EXPECT_NEAR(prop.LocalPosition().y, 5, 0.02);
  // Both bounds are 7, so the angle has no room to swing and can be compared exactly.
  EXPECT_EQ(prop.LocalRotation().z, 7);
}

TEST_F(PropsTest, AnAttackWaitsForTheNotesAndFailsTheSongUnlessDodged) {
  Object& sound = Object::Create("Sound");
  sound.Add<AudioSource>();
  sound.Add<AudioSource>();
  sound.Add<SoundManager>();
  Object& stage = Make(R"({"children": [
      {"name": "singer", "components": {"Animator": {}, "AudioSource": {}}},
      {"name": "attack", "components": {"Animator": {}, "dodge": {"bfobj": "../singer", "otobj": "../singer"}}}]})");
  Object& attack = stage.Child("attack");
  GameManager::Song().SongID = "1193";
  // The dodge is made before the notes move. The attack must outlast the two seconds that follow,
  // and settle only in the first frame after ISMOVE is set.
  attack.Get<dodge>().OnClickBtn();
  Wait(2);
  EXPECT_TRUE(attack.IsActive());
  BigBox::ISMOVE = true;
  Frame();
  EXPECT_FALSE(attack.IsActive());
  EXPECT_GT(GameDataUI::NowHp_Value, 0);

  // ISMOVE is still true and nobody dodges this time, so the attack runs out within 1.6 seconds
  // and takes the health to zero.
  attack.SetActive(true);
  Wait(1.6);
  EXPECT_FALSE(attack.IsActive());
  EXPECT_EQ(GameDataUI::NowHp_Value, 0);
}

TEST_F(PropsTest, TheChartStartsAndStopsFlightsFadesAndShakes) {
  Object& flier = Make(R"({"components": {"BgMove": {"obj": "."}}})");
  Object& fader = Make(R"({"components": {"SpriteRenderer": {}, "eventbgfade": {}}})");
  Object& shaker = Make(R"({"components": {"SpriteRenderer": {}, "eventbgshake": {}}})");
  Post(GameSceneEvent::BgFade, 0.25f, 0.6);
  EXPECT_FLOAT_EQ(fader.Get<SpriteRenderer>().GetColor().a, 0.25f);
  // The fade must leave the flier alone: it first moves on SceneUIMaskStart.
  EXPECT_EQ(flier.LocalPosition(), Vec3(0));

  Post(GameSceneEvent::SceneUIMaskStart, 0, 0.1);
  EXPECT_LT(flier.LocalPosition().y, -8);
  Post(GameSceneEvent::SceneUIMaskCloss, 0, 8);
  EXPECT_EQ(flier.LocalPosition().y, -20);

  Post(GameSceneEvent::BgShake, 1, 0.1);
  const Vec3 shaken = shaker.Position();
  EXPECT_NE(shaken, Vec3(0));
  Post(GameSceneEvent::BgShake, 0, 0.1);
  // Stopping a shake leaves the prop where the last jolt put it, not at its starting point, and
  // makes it fully transparent.
  EXPECT_EQ(shaker.Position(), shaken);
  EXPECT_EQ(shaker.Get<SpriteRenderer>().GetColor().a, 0);
}

TEST_F(PropsTest, CoinsClearThemselvesAway) {
  resources.Write("Prefabs/coin.json", R"({"components": {"RectTransform": {}, "Image": {}}})");
  Object& parent = Make("{}");
  CollectCoinsEff::CollectCoin(parent, Vec3(0), {0, 300, 0}, &parent);
  CollectCoinsEff::CollectCoinCurvy(parent, Vec3(0), {0, 3, 0}, {1, 1, 0});
  // No frame has run yet, so this counts the coins of both calls together before one can clear
  // itself away.
  EXPECT_EQ(parent.ChildCount(), 20);
  Wait(2);
  EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
