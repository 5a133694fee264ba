/*
 * Starts coroutines on one component of a test world, runs the world for some frames or seconds,
 * and compares the text they wrote with what was due by then. The routines append to the fixture's
 * one trace, so the string shows both which of them got past a wait and in what order. Waits,
 * inner routines and actions are passed in, which lets a test combine them freely.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

struct Routines : testing::Test {
  // Parameters are taken by value because they must live in the coroutine's frame; a reference to
  // a temporary would dangle once the routine is suspended.
  Routine Say(Wait wait, std::string text) {
    co_await std::move(wait);
    trace += text;
  }
  Routine Then(Routine inner, std::string text) {
    co_await std::move(inner);
    trace += text;
  }
  Routine Do(Action action) {
    co_await NextFrame();
    action();
    trace += "did";
    co_await NextFrame();
    trace += " more";
  }

  std::string trace;
  test::TestWorld game;
  Component& owner = Object::Create("A").Add<Component>();
};

TEST_F(Routines, WaitInGameTimeRealTimeOrForACondition) {
  bool ready = false;
  Time::SetScale(0.5f);
  // Needs two real seconds at half scale: the first second gives it 0.5, the two at scale 0 give
  // nothing, and the last 0.5 at full scale completes it.
  owner.StartRoutine(Say(Seconds(1), "g"));
  owner.StartRoutine(Say(RealSeconds(1), "r"));
  owner.StartRoutine(Say(Until([&] { return ready; }), "c"));
  game.Run(0.99);
  EXPECT_EQ(trace, "");
  game.Frame();
  EXPECT_EQ(trace, "r");
  ready = true;
  Time::SetScale(0);
  game.Run(2);
  EXPECT_EQ(trace, "rc");
  Time::SetScale(1);
  game.Run(0.5);
  EXPECT_EQ(trace, "rcg");
}

TEST_F(Routines, DueInOneFrameRunInTheOrderTheyStarted) {
  owner.StartRoutine(Then(Say(Seconds(0.9), "a"), "b"));
  owner.StartRoutine(Say(RealSeconds(0.5), "c"));
  owner.StartRoutine(Say(NextFrame(), "d"));
  // One long frame makes all three due at once; the outer routine goes on in the same frame as its
  // inner one, so "b" comes before "c".
  game.Frame(1);
  EXPECT_EQ(trace, "abcd");
}

TEST_F(Routines, AStaleIdStopsNothing) {
  const RoutineId id = owner.StartRoutine(Then(Say(NextFrame(), "a"), "b"));
  owner.StopRoutine(id);
  owner.StartRoutine(Say(Seconds(0.02), "c"));
  owner.StopRoutine(id);
  game.Frame();
  EXPECT_EQ(trace, "");
  game.Frame();
  EXPECT_EQ(trace, "c");
}

TEST_F(Routines, EndedFromInsideRunOnlyToTheirNextWait) {
  // Destroying the owner comes last because the earlier ways leave it usable for the next round.
  const Action ends[] = {[&] { owner.StopAllRoutines(); },
                         [&] {
                           owner.Owner().SetActive(false);
                           owner.Owner().SetActive(true);
                         },
                         [&] { owner.Owner().Destroy(); }};
  for (const Action& end : ends) {
    trace.clear();
    owner.StartRoutine(Then(Do(end), " outer"));
    owner.StartRoutine(Say(NextFrame(), " other"));
    game.Run(0.05);
    // The action's routine still writes "did" on its way to its next wait, while " other", due
    // later in the same frame, is already ended.
    EXPECT_EQ(trace, "did");
  }
}

Routine Hold([[maybe_unused]] std::shared_ptr<void> resource) { co_await Seconds(10); }

TEST_F(Routines, TheirVariablesMayChangeTheTreeAsTheyEnd) {
  Object& parent = owner.Owner();
  // A shared pointer calls its deleter even for null, so the child is added at the moment the
  // coroutine's frame is freed, in the middle of the parent's deactivation.
  const auto addChild = [&](void*) { Object::Create("New", &parent); };
  Object::Create("B", &parent).Add<Component>().StartRoutine(Hold({nullptr, addChild}));
  Object& last = Object::Create("C", &parent);
  parent.SetActive(false);
  EXPECT_EQ(parent.ChildCount(), 3);
  EXPECT_FALSE(last.IsActive());
}

TEST_F(Routines, StandStillInTheBackground) {
  owner.StartRoutine(Say(RealSeconds(1), "a"));
  game.world.SetBackground(true);
  game.Frame(5);
  game.world.SetBackground(false);
  game.Frame(0.9);
  EXPECT_EQ(trace, "");
  game.Frame(0.1);
  EXPECT_EQ(trace, "a");
}

TEST_F(Routines, AFailureEndsTheCallerAndNoOther) {
  owner.StartRoutine(Then(Do([] { throw Error("broken"); }), "outer"));
  owner.StartRoutine(Say(Until([]() -> bool { throw Error("broken"); }), "condition"));
  owner.StartRoutine(Say(NextFrame(), "other"));
  game.Run(0.05);
  EXPECT_EQ(trace, "other");
  // One failure for each started routine: the inner error passes through its caller but counts
  // once.
  EXPECT_EQ(game.world.Failures(), 2);
}

}  // namespace
