#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

// What a routine can wait for. Every wait but the end of the frame lasts at least until the next frame.
struct Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  Kind kind = Kind::GameTime;
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Asks once a frame. Capture by reference: the routine's variables outlive the wait, and GCC 12 mishandles
// a lambda that owns something when it is written inside a co_await expression.
template <class Condition>
Wait Until(const Condition& condition) {
  return {Wait::Kind::Condition, 0, condition};
}

// A timed script: a coroutine that a component starts and owns. It may co_await a Wait, or another Routine,
// which then runs as a part of it. Write one as a named function that takes its arguments by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // Where a started routine stands: its innermost frame, and what that waits for.
  struct Position {
    Frame frame;
    Wait wait;
  };

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame done) noexcept {
        if (const Frame caller = done.promise().caller) return caller;
        return std::noop_coroutine();
      }
    };

    struct RunInside {
      bool await_ready() const noexcept { return !inner; }
      Frame await_suspend(Frame caller) noexcept {
        inner.promise().caller = caller;
        inner.promise().position = caller.promise().position;
        return inner;
      }
      void await_resume() const {
        if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
      }

      Frame inner;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait&& wait) {
      *position = {Frame::from_promise(*this), std::move(wait)};
      return {};
    }
    RunInside await_transform(Routine&& inner) { return {inner.frame_}; }

    Position* position = nullptr;
    Frame caller;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineRunner;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine, so that it can be stopped. It is harmless once the routine has ended.
struct RoutineId : SlotId {};

}  // namespace engine
