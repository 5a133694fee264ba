/*
 * Owns at most one open game controller and passes rumbles and addresses on to SDL. If the
 * controller subsystem does not start, the object still works, just without a controller.
 */
#include "engine/host/Peripherals.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Uint16 kRumbleStrength = 0x8000;

}  // namespace

Peripherals::Peripherals() : hasControllers_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Peripherals::~Peripherals() {
  if (controller_) SDL_GameControllerClose(controller_);
  // SDL counts the starts of a subsystem, so only a start that succeeded is undone.
  if (hasControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Peripherals::FindController() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  for (int index = 0; !controller_ && index < SDL_NumJoysticks(); ++index) {
    // A controller that fails to open leaves null, and the search goes on.
    if (SDL_IsGameController(index)) controller_ = SDL_GameControllerOpen(index);
  }
}

void Peripherals::Rumble(int milliseconds) {
  if (controller_ && milliseconds > 0)
    SDL_GameControllerRumble(controller_, kRumbleStrength, kRumbleStrength, milliseconds);
}

void Peripherals::OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace engine
