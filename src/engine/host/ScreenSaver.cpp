/*
 * Switches SDL's screen saver setting, which needs the video subsystem running.
 */
#include "engine/host/ScreenSaver.h"

#include <SDL_video.h>

namespace engine {

void AllowScreenSaver(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

}  // namespace engine
