/*
 * Asks Loom for the thread; on the main thread the action has finished before OnMainThread
 * returns.
 */
#include "BrelvanTools/SDK/MainThread.h"

#include "services/Loom.h"

namespace BrelvanTools {

bool IsMainThread() { return Loom::IsMainThread(); }

void OnMainThread(engine::Action action) {
  if (IsMainThread()) return action();
  Loom::QueueOnMainThread(std::move(action));
}

}  // namespace BrelvanTools
