#include "services/Loom.h"

#include <gtest/gtest.h>

#include <future>

#include "support/TestWorld.h"

TEST(Loom, RunsEachBatchInOrderOnTheMainThreadDespiteAFailure) {
  test::TestWorld game;
  std::string ran;
  Loom::QueueOnMainThread([&] {
    ran += 'a';
    Loom::QueueOnMainThread([&] { ran += 'c'; });
    throw Error("broken");
  });
  std::async(std::launch::async, [&] { Loom::QueueOnMainThread([&] { ran += 'b'; }); }).wait();
  EXPECT_EQ(ran, "");
  game.Frame();
  EXPECT_EQ(ran, "ab");
  game.Frame();
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(game.world.Failures(), 1);

  Loom::Current()->SetEnabled(false);
  Loom::QueueOnMainThread([&] { ran += 'd'; });
  game.Frame();
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(Loom::Current(), nullptr);
}

TEST(Loom, ADelayWaitsThroughAPause) {
  test::TestWorld game;
  int runs = 0;
  Loom::QueueOnMainThread([&] { ++runs; }, 0.5f);
  game.Run(0.49);
  Time::SetScale(0);
  game.Run(1);
  EXPECT_EQ(runs, 0);
  Time::SetScale(1);
  game.Frame();
  EXPECT_EQ(runs, 1);
  game.Run(1);
  EXPECT_EQ(runs, 1);
}
