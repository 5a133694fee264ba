/*
 * Covers small helpers: routines that call back after a wait, a queue of object references, and
 * vibration through the phone bridge. The routines run on frames of a test world, so their order
 * can be read from a string that each callback appends to.
 */
#include <gmock/gmock.h>

#include "foundation/tools/DelayToInvoke.h"
#include "foundation/tools/SerializableQueue.h"
#include "foundation/tools/Utility.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/TestWorld.h"

namespace {

TEST(ToolsTest, DelayedCallsComeOnceWhenTheirWaitIsOver) {
  test::TestWorld test;
  Component& owner = Object::Create("Owner").Add<Component>();
  std::string calls;
  bool ready = false;
  Time::SetScale(0);
  owner.StartRoutine(DelayToInvoke::DelayToInvokeDo([&] { calls += "time;"; }, 1.5f));
  owner.StartRoutine(DelayToInvoke::DelayToInvokeDo([&] { calls += "ready;"; }, [&] { return ready; }));
  owner.StartRoutine(DelayToInvoke::DelayToInvokeDo_EndOfFrame([&] { calls += "end;"; }));
  // At a time scale of 0 the wait of 1.5 s does not advance, while the end of a frame still comes.
  test.Run(2);
  EXPECT_EQ(calls, "end;");
  ready = true;
  Time::SetScale(1);
  test.Run(1.4);
  EXPECT_EQ(calls, "end;ready;");
  // 1.4 s and 0.2 s make 1.6 s of game time, just past the wait.
  test.Run(0.2);
  EXPECT_EQ(calls, "end;ready;time;");
}

TEST(ToolsTest, TheQueueKeepsItsOrderAndOnlyItsTailForgivesEmptiness) {
  Tracked first, second;
  SerializableQueue<Tracked> queue;
  queue.Enqueue(first);
  queue.Enqueue(second);
  EXPECT_EQ(queue.GetQueueTail().Get(), &second);
  EXPECT_EQ(queue.Dequeue().Get(), &first);
  EXPECT_EQ(queue.Peek().Get(), &second);
  queue.Clear();
  EXPECT_FALSE(queue.GetQueueTail());
  EXPECT_THROW(queue.Dequeue(), Error);
}

TEST(ToolsTest, OnlyAPhoneVibrates) {
  struct Bridge : platform::DesktopBridge {
    void Vibrate(int milliseconds) override { total += milliseconds; }
    int total = 0;
  };
  test::TestWorld test;
  auto& settings = Service<platform::Settings>();
  const auto bridge = std::make_shared<Bridge>();
  test.world.Provide<platform::AndroidBridge>(bridge);
  test.world.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(settings));
  Utility::Vibrate(30);
  // The device was built before this change, and the next call already follows it, so the total
  // stays at the first 30.
  settings.developer = true;
  Utility::Vibrate(100);
  EXPECT_EQ(bridge->total, 30);
}

}  // namespace
