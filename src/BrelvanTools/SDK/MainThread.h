#pragma once

#include "engine/core/Action.h"

namespace BrelvanTools {

// Whether the caller is the thread that runs the frames.
bool IsMainThread();

// Runs `action` at once on the main thread. From any other thread, such as an ad SDK's, it hands the action
// to the main thread's next frame through Loom, because calls into the SDKs, the preferences, the event bus
// and the scene are for the main thread only.
void OnMainThread(engine::Action action);

}  // namespace BrelvanTools
