/*
 * Starts tweens on a parent and its child, steps the world by chosen amounts and compares
 * positions with values worked out by hand. Walk makes a linear tween of local x, and Note makes a
 * callback that adds a letter to notes, so the string shows which callbacks ran and in what order.
 * Several tests let callbacks kill, destroy or start things in the middle of an update. Sequences
 * are checked as one time line, forwards, repeated and backwards.
 */
#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Has every accessor that the component animations use.
struct Widget : Component {
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  Vec2 AnchoredPosition() const { return position; }
  void SetAnchoredPosition(Vec2 value) { position = value; }
  float FillAmount() const { return fill; }
  void SetFillAmount(float value) { fill = value; }
  // Keeps each text it is given, not just the last, so that the steps of typing can be compared.
  void SetText(std::string value) { texts.push_back(std::move(value)); }

  Color color;
  Vec2 position{0};
  float fill = 0;
  std::vector<std::string> texts;
};

class TweenTest : public testing::Test {
 protected:
  float X() const { return object.LocalPosition().x; }
  Tween Walk(float to, float seconds) { return tween::MoveLocalX(object, to, seconds).Eased(Ease::Linear); }
  Action Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  // The order of these members matters: the objects are created in the world, and the child needs
  // its parent.
  test::TestWorld world;
  Object& parent = Object::Create("Parent");
  Object& object = Object::Create("Object", &parent);
  std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
  const Tween move = tween::MoveX(object, 10, 1).Delay(0.5f).Then(Note('t'));
  world.Frame(0.25);
  // Moved during the delay, so the tween must start from 2. Half a second of it has run after the
  // next frame; ease-out quad gives 0.75 there, and 2 + 0.75 * 8 is 8, with y untouched.
  object.SetLocalPosition({2, 7, 0});
  world.Frame(0.75);
  EXPECT_EQ(object.Position(), Vec3(8, 7, 0));
  world.Run(0.5);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes, "t");
  EXPECT_FALSE(move.IsRunning());

  const Tween next = Walk(0, 1);
  // The handle belongs to a tween that has ended and must not reach the one started after it.
  move.Kill();
  EXPECT_TRUE(next.IsRunning());
}

TEST_F(TweenTest, ZeroDurationAppliesAtOnceUnlessDelayed) {
  Walk(3, 0).Then(Note('t'));
  EXPECT_EQ(X(), 3);
  object.SetLocalPosition({4, 0, 0});
  // Walk returns before Delay is chained on, so the end value may not be applied as early as that
  // call; x has to stay 4 until the second is over.
  Walk(9, 0).Delay(1);
  world.Frame(0.5);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(notes, "t");
  world.Frame(0.5);
  EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, LoopsBySpeed) {
  // By speed, 8 means units per second: 4 units take 0.5 seconds. At 0.625 the way back is a
  // quarter done, which gives 3.
  Walk(4, 8).BySpeed().Loops(4, Loop::BackAndForth).OnLoop(Note('l')).Then(Note('t'));
  world.Frame(0.625);
  EXPECT_EQ(X(), 3);
  // One long frame covers all the loops that are left, and each still gets its call, the last one
  // too. An even number of loops ends at the start.
  world.Frame(5);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "llllt");
}

TEST_F(TweenTest, TheOneStartedLastWins) {
  Walk(100, 1);
  Walk(-2, 1).OnUpdate(Note('u'));
  world.Frame(1);
  EXPECT_EQ(X(), -2);
  EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, GoesOnWhileInactiveAndEndsSilentlyWithItsTarget) {
  Walk(1, 1).Then([this] { parent.SetActive(false); });
  // Destroying the parent takes the object with it. The tween started next is due in the same
  // frame but must not call back any more.
  Walk(2, 2).Then([this] { parent.Destroy(); });
  const Tween last = Walk(3, 2).Then(Note('x'));
  world.Frame(1);
  EXPECT_TRUE(last.IsRunning());
  world.Run(2);
  EXPECT_TRUE(world.world.Roots().empty());
  EXPECT_EQ(notes, "");
  EXPECT_EQ(world.world.Failures(), 0);
}

TEST_F(TweenTest, CallbacksMayFailKillAndStart) {
  Walk(1, 1).Then([] { throw std::runtime_error("broken"); });
  // Kills all the object's tweens, the one to 9 included, before that one has had its turn, and
  // adds a hundred during the update. None of the new ones moves in this frame, so x stays 1.
  Walk(1, 1).Then([this] {
    tween::Kill(object);
    for (int i = 0; i < 100; ++i) Walk(5, 1);
  });
  Walk(9, 1).Then(Note('x'));
  world.Frame(1);
  EXPECT_EQ(X(), 1);
  tween::Complete(object);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(world.world.Failures(), 1);
}

TEST_F(TweenTest, TurnsTheShortestWayUnlessTold) {
  // From 0 to 350 the short way is 10 degrees back, so halfway is -5, read as 355. With Beyond360
  // the full 720 is turned, and halfway is 360.
  tween::RotateLocal(object, {0, 0, 350}, 1).Eased(Ease::Linear);
  tween::RotateLocal(parent, {0, 0, 720}, 1, Turn::Beyond360).Eased(Ease::Linear);
  world.Frame(0.5);
  EXPECT_EQ(object.LocalRotation().z, 355);
  EXPECT_EQ(parent.LocalRotation().z, 360);
}

TEST_F(TweenTest, PathsAreTravelledEvenly) {
  // The path from the origin is 1 + 3 = 4 long, so at half the time 2 units are covered: the
  // corner and 1 up, not the middle point of the list.
  const Vec3 corner[] = {{1, 0, 0}, {1, 3, 0}};
  tween::PathLocal(object, corner, 1).Eased(Ease::Linear);
  const Vec3 ring[] = {{1, 1, 0}, {2, 0, 0}, {1, -1, 0}};
  tween::Path(parent, ring, 1, PathShape::CatmullRom, PathEnd::Closed).Eased(Ease::Linear).Loops(kForever);
  // After 1.75 seconds in all, the closed ring is three quarters through its second round. Its
  // four points, the start included, lie evenly, so that is the last one listed.
  world.Frame(0.5);
  EXPECT_LT(Distance(object.LocalPosition(), Vec3(1, 1, 0)), 1e-4);
  world.Frame(1.25);
  EXPECT_EQ(object.LocalPosition(), corner[1]);
  EXPECT_LT(Distance(parent.Position(), ring[2]), 1e-4);
}

TEST_F(TweenTest, ComponentAnimationsBelongToTheObject) {
  auto& widget = object.Add<Widget>();
  tween::Tint(widget, kBlack, 1);
  tween::Fade(widget, 0.5f, 1);
  tween::Slide(widget, {1, 1}, 1);
  // Started after the slide to (1, 1), the tweens of single axes have the last word on x and y.
  tween::SlideX(widget, 2, 1);
  tween::SlideY(widget, 3, 1);
  tween::Fill(widget, 1, 1);
  // The tweens were started on the widget, yet completing its object must finish them.
  tween::Complete(object);
  EXPECT_EQ(widget.color, kBlack.WithAlpha(0.5f));
  EXPECT_EQ(widget.position, Vec2(2, 3));
  EXPECT_EQ(widget.fill, 1);
}

TEST_F(TweenTest, TypingKeepsCharactersAndTagsWhole) {
  auto& widget = object.Add<Widget>();
  // Four characters count, é, 日, b and the last <, which opens no tag; at 10 a second they take
  // 0.4 seconds. Tags cost no time, and those still open are closed in every text shown.
  tween::Type(widget, "é<color=#f00><b>日b</b></color><", 10).BySpeed();
  world.Run(0.4);
  const std::vector<std::string> expected{"", "é", "é<color=#f00><b>日</b></color>",
                                          "é<color=#f00><b>日b</b></color>",
                                          "é<color=#f00><b>日b</b></color><"};
  EXPECT_EQ(widget.texts, expected);
}

TEST_F(TweenTest, SequencePlaysItsTimeLineEveryLoop) {
  int count = 0;
  tween::Sequence(object)
      .Call(Note('a'))
      .Append(Walk(2, 1).Then(Note('b')))
      .Join(tween::Between(object, 0, 10, 1, [&](int value) { count = value; }).Eased(Ease::Linear))
      .Wait(1)
      .Append(Walk(6, 0))
      .Append(Walk(8, 1))
      .Loops(2)
      .Then(Note('t'));
  // Even the walk of no duration waits for its place in the sequence.
  EXPECT_EQ(X(), 0);
  world.Frame(0.5);
  EXPECT_EQ(count, 5);
  world.Frame(2);
  EXPECT_EQ(X(), 7);
  // At 3.5 the second loop is half a second in. It walks from 0 again, not from the 8 where the
  // first ended.
  world.Frame(1);
  EXPECT_EQ(X(), 1);
  world.Frame(10);
  EXPECT_EQ(X(), 8);
  EXPECT_EQ(notes, "ababt");
}

TEST_F(TweenTest, SequencePlaysBackwards) {
  tween::Sequence(object).Append(Walk(2, 1)).Append(Walk(6, 1)).Loops(2, Loop::BackAndForth);
  // Half a second into the way back is 1.5 on the time line, halfway from 2 to 6.
  world.Frame(2.5);
  EXPECT_EQ(X(), 4);
  world.Frame(1);
  EXPECT_EQ(X(), 1);
  world.Frame(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SequenceOutlivesAPartButNotItsTarget) {
  tween::Sequence(parent)
      .Call([this] { object.Destroy(); })
      .Append(Walk(1, 1).Then(Note('x')))
      .Call(Note('a'))
      .Call([this] { parent.Destroy(); })
      .Call(Note('x'))
      .Then(Note('x'));
  world.Run(2);
  EXPECT_EQ(notes, "a");
}

}  // namespace
}  // namespace engine
