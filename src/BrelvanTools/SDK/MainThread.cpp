#include "BrelvanTools/SDK/MainThread.h"

#include <thread>

#include "services/Loom.h"

namespace BrelvanTools {
namespace {

// Statics are initialised before `main`, on its thread.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void OnMainThread(engine::Action action) {
  if (IsMainThread()) return action();
  Loom::QueueOnMainThread(std::move(action));
}

}  // namespace BrelvanTools
