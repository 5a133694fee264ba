#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

// One animation in the pool: a track, or a sequence of parts, and how far it has played.
class Playback {
 public:
  struct Options {
    Ease ease = Ease::Linear;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool bySpeed = false;
    Action onUpdate;
    Action onLoop;
    Action then;
  };

  // Without a track it is a sequence, empty so far.
  void Start(const Tracked& target, std::unique_ptr<Track> track, float seconds);
  // Lets go of all it holds, except memory for the next use.
  void Clear();

  bool IsRunning() const;
  bool IsPart() const { return state_.whole != nullptr; }
  // No longer running, nor held by a sequence that is.
  bool IsOver() const { return IsPart() ? state_.whole->IsOver() : !IsRunning(); }
  bool BelongsTo(const Tracked& target) const;
  const Tracked& Target() const { return *state_.target; }

  void SetDelay(float seconds);
  void Step();
  void Complete();
  void Kill() { state_.ended = true; }

  // Without a time, the part starts with what was appended last.
  void Insert(std::optional<double> time, Playback& part);
  void Wait(double seconds);

  Options options;

 private:
  static constexpr double kNotReached = -1;

  struct Part {
    double at;
    Playback* playback;
  };

  struct State {
    Handle<const Tracked> target;
    Handle<const Object> object;  // The target, or the owner of a component.
    std::unique_ptr<Track> track;
    Playback* whole = nullptr;  // The sequence that plays it.
    float seconds = 0;          // As given: a duration or a speed.
    double duration = 0;        // Of one loop.
    double delay = 0;
    double elapsed = 0;
    double position = kNotReached;  // Since the delay, over all loops.
    double lastAppendedAt = 0;
    int loopsDone = 0;
    bool begun = false;
    bool appliedAtOnce = false;
    bool ended = false;
  };

  // A failure is reported and ends the animation. Says whether it still runs.
  template <class Work>
  bool Drive(Work work);
  bool Notify(const Action& action);

  bool IsEndless() const { return options.loops < 0 && state_.duration > 0; }
  int LoopCount() const;
  double Length() const;
  bool IsBackwards(int loop) const { return options.loop == Loop::BackAndForth && loop % 2 == 1; }

  bool Begin();
  void TakeBack();
  // Goes to a moment of its life, delay included. Going back calls no callback.
  void Seek(double time);
  void Rewind();
  void FinishLoops(int count);
  void Show(int loop, double timeInLoop);
  void SeekParts(double time);

  State state_;
  std::vector<Part> parts_;  // By start time.
};

}  // namespace engine
