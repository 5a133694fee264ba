/*
 * Checks how work is handed to the main thread and to background threads. Queued actions wait for
 * the next frame of the test world, so each test queues, steps frames and looks at what ran. The
 * background test holds its threads with a shared flag instead of relying on timing.
 */
#include "services/Loom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "support/TestWorld.h"

TEST(Loom, RunsEachBatchInOrderOnTheMainThreadDespiteAFailure) {
  test::TestWorld game;
  std::string ran;
  Loom::QueueOnMainThread([&] {
    ran += 'a';
    // Queued while a batch is running, so it belongs to the next frame.
    Loom::QueueOnMainThread([&] { ran += 'c'; });
    throw Error("broken");
  });
  // Waiting for the other thread fixes the order: b is queued after a.
  std::async(std::launch::async, [&] { Loom::QueueOnMainThread([&] { ran += 'b'; }); }).wait();
  EXPECT_EQ(ran, "");
  game.Frame();
  EXPECT_EQ(ran, "ab");
  game.Frame();
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(game.world.Failures(), 1);

  // Once disabled there is no current Loom, and an action queued then does not run.
  Loom::Current()->SetEnabled(false);
  Loom::QueueOnMainThread([&] { ran += 'd'; });
  game.Frame();
  EXPECT_EQ(ran, "abc");
  EXPECT_EQ(Loom::Current(), nullptr);
}

TEST(Loom, TheCallerNeverWaitsForAThreadButEveryActionRuns) {
  test::TestWorld game;
  // Shared by pointer, so the flag and the counter live as long as any action that uses them.
  struct Shared {
    std::atomic<bool> released = false;
    std::atomic<int> runs = 0;
  };
  const auto shared = std::make_shared<Shared>();
  // Three times the thread limit, so most actions have to wait for a free thread.
  constexpr int kActions = 3 * Loom::maxThreads;
  // Lets the threads go in the end, should the caller be made to wait for one.
  std::jthread watchdog([shared](const std::stop_token& stop) {
    for (int waited = 0; waited < 2000 && !stop.stop_requested(); ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shared->released = true;
  });
  for (int action = 0; action < kActions; ++action) {
    Loom::RunAsync([shared] {
      while (!shared->released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++shared->runs;
    });
  }
  // Every action was handed over while all threads were still held.
  EXPECT_EQ(shared->runs, 0);
  shared->released = true;
  for (int waited = 0; shared->runs < kActions && waited < 5000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(shared->runs, kActions);
}

TEST(Loom, ADelayWaitsThroughAPause) {
  test::TestWorld game;
  int runs = 0;
  Loom::QueueOnMainThread([&] { ++runs; }, 0.5f);
  // Leaves 0.01 s of the delay. The paused second uses none of it, and the first frame after the
  // pause does.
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
