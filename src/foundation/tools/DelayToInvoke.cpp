/*
 * Suspends before making the call, and takes its arguments by value because they must outlive the
 * caller's own.
 */
#include "foundation/tools/DelayToInvoke.h"

Routine DelayToInvoke::DelayToInvokeDo(Action action, float delaySeconds) {
  co_await Seconds(delaySeconds);
  action();
}

Routine DelayToInvoke::DelayToInvokeDo(Action action, std::function<bool()> predicate) {
  // The predicate lives in the routine's frame, so the reference holds while it is suspended.
  co_await Until([&] { return predicate(); });
  action();
}

Routine DelayToInvoke::DelayToInvokeDo_EndOfFrame(Action action) {
  co_await EndOfFrame();
  action();
}
