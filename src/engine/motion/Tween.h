#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Track.h"

namespace engine {

class Object;

enum class Loop { Restart, BackAndForth };
enum class Turn { Shortest, Beyond360 };
enum class PathShape { Linear, CatmullRom };
// A closed path returns to where it began.
enum class PathEnd { Open, Closed };

// A count of loops without end.
inline constexpr int kForever = -1;

// Refers to a value animation. Once that has ended, and when empty, every call does nothing.
//
//   tween::MoveX(door, 3, 0.5f).Eased(Ease::OutBack).Delay(0.1f).Then([this] { Open(); });
//
// An animation reads its start value at its first step after the delay, eases out-quad and runs in game time.
// It goes on while its target is inactive, and ends silently when that is destroyed. A duration of 0 applies
// at once, and completes at the next step. Callbacks may kill, start or destroy anything.
class Tween {
 public:
  Tween() = default;

  Tween Eased(Ease ease) const;
  // Waits once, before the first loop.
  Tween Delay(float seconds) const;
  // Plays `count` times in all, or kForever. Back and forth, each way counts as one.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  // The number given as seconds is a speed instead: units, degrees or characters a second.
  Tween BySpeed() const;

  // Each of these three holds one action: after every step, after every loop, and at the end.
  Tween OnUpdate(Action action) const;
  Tween OnLoop(Action action) const;
  Tween Then(Action action) const;

  // Ends it where it is, without its Then.
  void Kill() const;
  // Jumps to the end and runs its Then. An endless animation has no end, and goes on.
  void Complete() const;
  bool IsRunning() const;

 private:
  friend class TweenPool;

  Tween(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}

  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
};

// Plays animations and calls on one time line. Build it in the frame that makes it, and set its own options
// last. An animation that is added belongs to the sequence from then on; an endless one plays once.
//
//   tween::Sequence(coin).Wait(0.1f).Append(tween::Scale(coin, 1, 0.2f)).Join(...).Call(...).Loops(2);
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& target);

  // After everything so far.
  Sequence Append(Tween tween) const;
  // Together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
};

namespace tween {

using engine::Sequence;

// These reach every animation of a target. An object's include those of its components, not of its children.
void Kill(const Tracked& target);
void Complete(const Tracked& target);

// Plays a track for as long as `target` lives. Everything below is made with it.
Tween Play(const Tracked& target, std::unique_ptr<Track> track, float seconds);

// Animates a float, int, Vec2, Vec3 or Color from what `get` answers.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
Tween Value(const Tracked& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return Play(target, std::make_unique<ValueTrack<T, Get, Set>>(std::move(get), std::move(set), to), seconds);
}

// The type of `from` is the type that is animated: write 0.f for fractions.
template <class T, class Set>
Tween Between(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return Value(
      target, [from] { return from; }, std::move(set), to, seconds);
}

// Hands `set` ever more of `text`, at an even pace. Style tags take no time, are never cut, and are closed.
Tween TypeText(const Tracked& target, std::string text, float seconds, std::function<void(std::string)> set);

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
Tween MoveLocalX(Object& object, float to, float seconds);
Tween MoveLocalY(Object& object, float to, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween ScaleX(Object& object, float to, float seconds);
Tween ScaleY(Object& object, float to, float seconds);

Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

// From where the object stands through every point. Equal shares of the way are equally long.
Tween Path(Object& object, std::span<const Vec3> points, float seconds, PathShape shape = PathShape::Linear,
           PathEnd end = PathEnd::Open);
Tween PathLocal(Object& object, std::span<const Vec3> points, float seconds,
                PathShape shape = PathShape::Linear, PathEnd end = PathEnd::Open);

// The rest animate any component that has the accessors they use.

template <class C>
Tween Tint(C& c, Color to, float seconds) {
  return Value(
      c, [&c] { return c.GetColor(); }, [&c](Color color) { c.SetColor(color); }, to, seconds);
}

template <class C>
Tween Fade(C& c, float to, float seconds) {
  if constexpr (requires { c.SetAlpha(c.Alpha()); }) {
    return Value(
        c, [&c] { return c.Alpha(); }, [&c](float alpha) { c.SetAlpha(alpha); }, to, seconds);
  } else {
    const auto set = [&c](float alpha) { c.SetColor(c.GetColor().WithAlpha(alpha)); };
    return Value(
        c, [&c] { return c.GetColor().a; }, set, to, seconds);
  }
}

// Types from an empty label.
template <class C>
Tween Type(C& c, std::string text, float seconds) {
  return TypeText(c, std::move(text), seconds, [&c](std::string typed) { c.SetText(std::move(typed)); });
}

template <class C>
Tween Slide(C& c, Vec2 to, float seconds) {
  const auto set = [&c](Vec2 position) { c.SetAnchoredPosition(position); };
  return Value(
      c, [&c] { return c.AnchoredPosition(); }, set, to, seconds);
}

template <class C>
Tween SlideX(C& c, float to, float seconds) {
  const auto set = [&c](float x) { c.SetAnchoredPosition(Vec2(x, c.AnchoredPosition().y)); };
  return Value(
      c, [&c] { return c.AnchoredPosition().x; }, set, to, seconds);
}

template <class C>
Tween SlideY(C& c, float to, float seconds) {
  const auto set = [&c](float y) { c.SetAnchoredPosition(Vec2(c.AnchoredPosition().x, y)); };
  return Value(
      c, [&c] { return c.AnchoredPosition().y; }, set, to, seconds);
}

template <class C>
Tween Fill(C& c, float to, float seconds) {
  return Value(
      c, [&c] { return c.FillAmount(); }, [&c](float amount) { c.SetFillAmount(amount); }, to, seconds);
}

}  // namespace tween
}  // namespace engine
