#pragma once

#include <string>

struct _SDL_GameController;

namespace engine {

// What lies around a player's window: a game controller and the browser. A service of the window host only,
// so a run without a window shakes and opens nothing.
class Peripherals {
 public:
  Peripherals();
  Peripherals(const Peripherals&) = delete;
  Peripherals& operator=(const Peripherals&) = delete;
  ~Peripherals();

  // Takes the first controller that is plugged in. For whenever one comes or goes.
  void FindController();
  // Without a controller, nothing happens.
  void Rumble(int milliseconds);
  void OpenInBrowser(const std::string& address);

 private:
  bool hasControllers_;
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
