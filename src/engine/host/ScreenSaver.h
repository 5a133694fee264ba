#pragma once

namespace engine {

// Whether the screen may go to sleep while the window is open. Without a window it does nothing.
void AllowScreenSaver(bool allowed);

}  // namespace engine
