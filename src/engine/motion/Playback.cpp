/*
 * Plays one animation by seeking it to a moment in time. Step adds up the elapsed time, and Seek
 * turns that, less the delay, into a position and a number of finished loops. Show then eases the
 * time within a loop and either applies it to the track or, in a sequence, seeks the parts, which
 * run the same code in turn. Tracks and callbacks may end the animation, so IsRunning is asked
 * again after them.
 */
#include "engine/motion/Playback.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr std::string_view kStepName = "value animation";
constexpr double kNever = std::numeric_limits<double>::infinity();

const Object* ObjectOf(const Tracked& target) {
  if (const auto* component = dynamic_cast<const Component*>(&target)) return &component->Owner();
  return dynamic_cast<const Object*>(&target);
}

// Game code may delete the very target that it runs for, so that is looked up only after the failure.
template <class Work>
bool GuardFor(Handle<const Tracked> target, const Work& work) {
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    ReportFailure(target.Get(), kStepName, failure.what());
    return false;
  }
}

}  // namespace

template <class Work>
bool Playback::Drive(Work work) {
  if (!GuardFor(state_.target, work)) Kill();
  return IsRunning();
}

// Unlike in Drive, a failure here is reported but does not end the animation.
bool Playback::Notify(const Action& action) {
  if (action && IsRunning()) GuardFor(state_.target, action);
  return IsRunning();
}

void Playback::Start(const Tracked& target, std::unique_ptr<Track> track, float seconds) {
  state_.target = &target;
  state_.object = ObjectOf(target);
  state_.track = std::move(track);
  state_.duration = state_.seconds = std::max(0.f, seconds);
  if (!state_.track) return;

  options.ease = Ease::OutQuad;
  if (state_.seconds == 0 && IsRunning() && Begin()) {
    state_.appliedAtOnce = Drive([this] { state_.track->Apply(1); });
  }
}

void Playback::Clear() {
  state_ = {};
  options = {};
  parts_.clear();
}

bool Playback::IsRunning() const {
  if (state_.ended || !state_.target) return false;
  const Object* object = state_.object.Get();
  // A doomed object stops its animations before it is gone, and a part runs only while each
  // sequence above it does.
  return !(object && object->IsDoomed()) && (!IsPart() || state_.whole->IsRunning());
}

bool Playback::BelongsTo(const Tracked& target) const {
  return state_.target.Id() == target.Id() || state_.object.Id() == target.Id();
}

void Playback::SetDelay(float seconds) {
  state_.delay = std::max(0.f, seconds);
  if (seconds > 0) TakeBack();
}

void Playback::Step() {
  state_.elapsed += Time::Delta();
  Seek(state_.elapsed);
}

void Playback::Complete() {
  if (!IsEndless()) Seek(kNever);
}

void Playback::Insert(std::optional<double> time, Playback& part) {
  // A sequence added to itself or to one of its own parts would make Seek recurse without end.
  for (const Playback* above = this; above; above = above->state_.whole) {
    if (above == &part) return;
  }
  if (part.IsPart()) return;

  part.TakeBack();
  // An endless part is cut to one loop, or the sequence could never reach its end.
  part.options.loops = part.LoopCount();
  // The time line needs a duration now; the start value is read again when the part's turn comes.
  if (part.options.bySpeed) part.Begin();
  part.options.bySpeed = part.state_.begun = false;
  part.state_.whole = this;

  const double at = time.value_or(state_.lastAppendedAt);
  // Parts that start together, within the tolerance, stay in the order they were added.
  parts_.insert(std::ranges::upper_bound(parts_, at + Time::kTolerance, {}, &Part::at), {at, &part});
  // Delay and loops are read here, so changing them on the part later does not move the end of the
  // sequence.
  state_.duration = std::max(state_.duration, at + part.state_.delay + part.Length());
}

void Playback::Wait(double seconds) {
  // After 2 seconds of content, Wait(1) marks 2 and ends at 3: a Join now starts at 2, an Append
  // at 3.
  state_.lastAppendedAt = state_.duration;
  state_.duration += std::max(0.0, seconds);
}

int Playback::LoopCount() const { return std::max(1, options.loops); }

double Playback::Length() const { return IsEndless() ? kNever : state_.duration * LoopCount(); }

bool Playback::Begin() {
  if (std::exchange(state_.begun, true) || !state_.track) return true;
  return Drive([this] {
    const float distance = state_.track->Begin();
    // A way of 6 at a speed of 3 takes 2 seconds. A speed of 0 leaves the duration at 0.
    if (options.bySpeed && state_.seconds > 0) state_.duration = distance / state_.seconds;
  });
}

// A duration of 0 is applied before anyone can say that it is meant for later.
void Playback::TakeBack() {
  if (!std::exchange(state_.appliedAtOnce, false)) return;
  Drive([this] { state_.track->Apply(0); });
  state_.begun = false;
}

void Playback::Seek(double time) {
  if (!IsRunning()) return;
  time -= state_.delay;
  if (time < -Time::kTolerance) return Rewind();
  if (!Begin()) return;

  // A duration of 0 counts as done right here, so the division below never has it as its divisor.
  const bool done = !IsEndless() && time >= Length() - Time::kTolerance;
  const double position = done ? Length() : std::max(0.0, time);
  // Lets SeekParts send a part to the same moment twice without a second effect.
  if (position == state_.position) return;
  const bool forwards = position > std::exchange(state_.position, position);

  const int loopsDone =
      done ? LoopCount() : static_cast<int>((position + Time::kTolerance) / state_.duration);
  if (forwards) FinishLoops(loopsDone);
  state_.loopsDone = loopsDone;
  // With loops of 2 seconds, position 5 has 2 loops done and shows 1 second into the third. When
  // done, FinishLoops has already dealt with the end.
  if (!done) Show(loopsDone, position - loopsDone * state_.duration);
  if (!forwards || !Notify(options.onUpdate) || !done) return;

  // A part stays, because its sequence may play it again.
  if (!IsPart()) Kill();
  if (options.then) GuardFor(state_.target, options.then);
}

void Playback::Rewind() {
  if (std::exchange(state_.position, kNotReached) == kNotReached) return;
  state_.loopsDone = 0;
  if (state_.track) return Show(0, 0);
  SeekParts(kNotReached);
}

// Every loop is played to its end, so a long frame skips no callback.
void Playback::FinishLoops(int count) {
  while (state_.loopsDone < count && IsRunning()) {
    const int loop = state_.loopsDone++;
    if (!state_.appliedAtOnce) Show(loop, kNever);
    const bool goesOn = IsEndless() || state_.loopsDone < LoopCount();
    // Rewinding lets the parts play again, callbacks included. After the last loop they stay, so
    // the end remains visible, and a way back needs them where they are.
    if (Notify(options.onLoop) && goesOn && options.loop == Loop::Restart) SeekParts(kNotReached);
  }
}

void Playback::Show(int loop, double timeInLoop) {
  if (!IsRunning()) return;
  // kNever gives 1 here even for a duration of 0, while a time of 0 skips the division.
  double time = timeInLoop > 0 ? std::min(1.0, timeInLoop / state_.duration) : 0;
  if (IsBackwards(loop)) time = 1 - time;
  const float share = Evaluate(options.ease, static_cast<float>(time));
  if (state_.track) {
    Drive([&] { state_.track->Apply(share); });
  } else {
    SeekParts((options.ease == Ease::Linear ? time : share) * state_.duration);
  }
}

// Parts that go back do so last to first, which leaves a shared value as the earliest found it.
void Playback::SeekParts(double time) {
  const auto goesBack = [time](Part part) {
    const State& state = part.playback->state_;
    return time - part.at - state.delay < state.position - Time::kTolerance;
  };
  // Take two moves in a row, 0 to 3 and 3 to 5: rewinding sets 3, then 0, where the other order
  // would leave 3. Both loops use indices because a callback that inserts a part can reallocate
  // parts_.
  for (std::size_t i = parts_.size(); i-- > 0;) {
    if (goesBack(parts_[i])) parts_[i].playback->Seek(time - parts_[i].at);
  }
  for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i].playback->Seek(time - parts_[i].at);
}

}  // namespace engine
