/*
 * Checks how Input turns reports that arrive between frames into the state that is seen frame by
 * frame. The tests report pointer and key events first and then call Frame(), which lets the
 * waiting events take effect.
 */
#include "engine/host/Input.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using namespace engine;
using State = Pointer::State;

struct InputTest : testing::Test, test::TestWorld {
  Input& input = Service<Input>();
  Key key = FindKey("D").value();
};

TEST_F(InputTest, TwoTapsWithinAFrameAreBothDelivered) {
  // Both taps arrive before a frame has run, yet a press and its release need a frame each. The
  // frames below therefore see pressed, released, pressed, released, and the fifth finds no
  // pointer.
  for (float x : {1, 2}) {
    input.ReportPointerDown(0, {x, 0});
    input.ReportPointerUp(0, {x, 5});
    input.ReportKey(key, true);
    input.ReportKey(key, false);
  }
  for (float x : {1, 2}) {
    Frame();
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].state, State::Pressed);
    EXPECT_EQ(input.Pointers()[0].position, Vec2(x, 0));
    EXPECT_TRUE(input.WentDown(key));
    Frame();
    EXPECT_EQ(input.Pointers()[0].state, State::Released);
    EXPECT_EQ(input.Pointers()[0].delta, Vec2(0, 5));
    EXPECT_FALSE(input.IsHeld(key));
  }
  Frame();
  EXPECT_TRUE(input.Pointers().empty());
}

TEST_F(InputTest, TheBackgroundLetsGoOfEverythingAndRepeatsDoNotPress) {
  input.ReportPointerDown(0, {1, 1});
  input.ReportKey(key, true);
  Frame();
  // A second report of a key that is already down keeps it held without counting as a new press.
  input.ReportKey(key, true);
  Frame();
  EXPECT_TRUE(input.IsHeld(key) && !input.WentDown(key));

  world.SetBackground(true);
  // Reported while the world is in the background, so the key must not be held after the return.
  input.ReportKey(kBackKey, true);
  world.SetBackground(false);
  Frame();
  EXPECT_TRUE(input.Pointers()[0].cancelled);
  EXPECT_FALSE(input.IsHeld(key));
  EXPECT_FALSE(input.IsHeld(kBackKey));
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstPointerCounts) {
  input.SetMultiTouch(false);
  input.ReportPointerDown(7, {1, 1});
  input.ReportPointerDown(8, {2, 2});
  Frame();
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.Pointers()[0].id, 7);
}

}  // namespace
