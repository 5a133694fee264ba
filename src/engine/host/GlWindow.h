#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

// An SDL window with a current OpenGL ES 3 context. There is one at a time.
class GlWindow {
 public:
  // These throw, in one line, when there is no display or no OpenGL ES 3.
  // On the desktop, and smaller than `size` where that does not fit.
  GlWindow(const std::string& title, Vec2 size);
  // Needs no display.
  explicit GlWindow(Vec2 size);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // In the units of mouse events, which on a dense display are several pixels each.
  Vec2 Size() const;
  Vec2 PixelSize() const;
  // The frames a second that Swap waits for; 0 when it does not wait, or the rate is unknown.
  int SyncRate() const;
  void Swap();

 private:
  void Open(const std::string& title, Vec2 size);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
