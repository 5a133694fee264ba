/*
 * Checks the order, removal and failure of listeners on a static event bus. Each listener adds its
 * letter to a string, which Post takes and empties.
 */
#include "foundation/events/EventManager.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using Bus = EventManager<GameSceneEvent>;
constexpr GameSceneEvent kEvent = GameSceneEvent::HudFade;
static_assert(static_cast<int>(kEvent) == 37 && static_cast<int>(GameSceneEvent::PausePanelQuit) == 59);

struct EventManagerTest : testing::Test {
  Component* Listen(
      char name, Action also = [] {}) {
    Component& owner = Object::Create("Listener").Add<Component>();
    // The name and the extra action are copied, since the listener runs after this call has
    // returned.
    Bus::AddListener(kEvent, &owner, [=, this] {
      heard += name;
      also();
    });
    return &owner;
  }
  std::string Post() {
    Bus::PostNotification(kEvent, nullptr);
    return std::exchange(heard, "");
  }

  test::TestWorld world;
  std::string heard;
};

TEST_F(EventManagerTest, CallsTheLivingInOrderOnItsOwnBusOnly) {
  Component *a = Listen('a'), *b = Listen('b'), *c = Listen('c');
  // The same event with other argument types is another bus, so no f is heard.
  EventManager<GameSceneEvent, float>::AddListener(kEvent, a, [this](float) { heard += 'f'; });
  a->Owner().SetActive(false);
  EXPECT_EQ(Post(), "abc");
  Bus::RemoveListener(b);
  c->Owner().Destroy();
  world.Frame();
  EXPECT_EQ(Post(), "a");
  // Only the purge after a scene unload drops a list that has emptied.
  Bus::RemoveListener(a);
  EXPECT_EQ(Post(), "");
  EXPECT_TRUE(Bus::Listeners().contains(kEvent));
  Bus::RemoveRedundancies();
  EXPECT_FALSE(Bus::Listeners().contains(kEvent));
}

TEST_F(EventManagerTest, SurvivesChangesAndFailuresDuringAPost) {
  Component *a = nullptr, *b = nullptr;
  a = Listen('a', [&] {
    Bus::RemoveListener(a);
    Bus::RemoveListener(b);
    Listen('d', [] { throw Error("broken"); });
    Listen('e');
  });
  b = Listen('b');
  Listen('c');
  // The first listener takes b out before its turn, and d and e wait for the next post.
  EXPECT_EQ(Post(), "ac");
  EXPECT_THROW(Post(), Error);
  // The throw skips the exchange in Post, so the letters stay, and e is not reached.
  EXPECT_EQ(heard, "cd");
}

}  // namespace
