/*
 * Turns calls on the public handles into changes on pooled playbacks. A handle is looked up in
 * TweenPool at each use, and option setters do nothing when the answer is null, so a handle may be
 * kept after its animation has ended. Animations start through Play or the Sequence constructor;
 * the setters then write to the playback and return the handle for chaining.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenPool.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Returns a Tween even for a Sequence, so Append and the like cannot follow an option in one
// chain.
template <class T>
Tween With(Tween tween, T Playback::Options::*option, T value) {
  if (Playback* playback = TweenPool::Find(tween)) playback->options.*option = std::move(value);
  return tween;
}

Sequence Add(Sequence sequence, std::optional<double> time, Tween tween) {
  Playback* whole = TweenPool::Find(sequence);
  if (!whole) {
    // Without its sequence, the tween would otherwise go on to play by itself.
    tween.Kill();
  } else if (Playback* part = TweenPool::Find(tween)) {
    whole->Insert(time, *part);
  }
  return sequence;
}

// A call on a time line is an empty sequence with a Then.
Tween CallFor(const Playback& sequence, Action action) {
  // With no parts its duration is 0, so it is done, and runs its action, as soon as the time line
  // reaches it.
  return Sequence(sequence.Target()).Then(std::move(action));
}

}  // namespace

Tween Tween::Eased(Ease ease) const { return With(*this, &Playback::Options::ease, ease); }
Tween Tween::BySpeed() const { return With(*this, &Playback::Options::bySpeed, true); }
Tween Tween::OnUpdate(Action action) const {
  return With(*this, &Playback::Options::onUpdate, std::move(action));
}
Tween Tween::OnLoop(Action action) const {
  return With(*this, &Playback::Options::onLoop, std::move(action));
}
Tween Tween::Then(Action action) const { return With(*this, &Playback::Options::then, std::move(action)); }

Tween Tween::Loops(int count, Loop loop) const {
  With(*this, &Playback::Options::loops, count);
  return With(*this, &Playback::Options::loop, loop);
}

Tween Tween::Delay(float seconds) const {
  if (Playback* playback = TweenPool::Find(*this)) playback->SetDelay(seconds);
  return *this;
}

void Tween::Kill() const {
  // A killed part leaves its sequence running, with its time still reserved.
  if (Playback* playback = TweenPool::Find(*this)) playback->Kill();
}

void Tween::Complete() const {
  Playback* playback = TweenPool::Find(*this);
  // A part takes its time from its sequence, so it does not jump ahead alone.
  if (playback && !playback->IsPart()) playback->Complete();
}

bool Tween::IsRunning() const { return TweenPool::Find(*this) != nullptr; }

Sequence::Sequence(const Tracked& target) : Tween(Service<TweenPool>().Start(target, nullptr, 0)) {}

// Wait(0) moves the mark that Join uses to the present end: after a part of 2 seconds, both this
// tween and a later Join start at 2.
Sequence Sequence::Append(Tween tween) const { return Wait(0).Join(tween); }
Sequence Sequence::Join(Tween tween) const { return Add(*this, std::nullopt, tween); }
Sequence Sequence::Insert(float atSeconds, Tween tween) const { return Add(*this, atSeconds, tween); }

Sequence Sequence::Wait(float seconds) const {
  if (Playback* sequence = TweenPool::Find(*this)) sequence->Wait(seconds);
  return *this;
}

Sequence Sequence::Call(Action action) const {
  const Playback* sequence = TweenPool::Find(*this);
  return sequence ? Append(CallFor(*sequence, std::move(action))) : *this;
}

namespace tween {

Tween Play(const Tracked& target, std::unique_ptr<Track> track, float seconds) {
  return Service<TweenPool>().Start(target, std::move(track), seconds);
}

void Kill(const Tracked& target) {
  // With no pool there is nothing to end.
  if (TweenPool* pool = World::FindService<TweenPool>()) pool->ForEachOf(target, &Playback::Kill);
}

void Complete(const Tracked& target) {
  if (TweenPool* pool = World::FindService<TweenPool>()) pool->ForEachOf(target, &Playback::Complete);
}

}  // namespace tween
}  // namespace engine
