/*
 * Opens a window with an OpenGL ES 3 context, on the desktop or through SDL's offscreen driver.
 * Both constructors start the video subsystem first and then share Open. When Open fails it calls
 * Close itself, since no destructor runs for an object whose constructor threw.
 */
#include "engine/host/GlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.92f;
constexpr int kLeastSide = 120;

void StartVideo(const char* drivers, SDL_HintPriority priority) {
  // The hints come before SDL_InitSubSystem, which picks the driver. At default priority the
  // environment variable beats this one; at override priority it does not.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise SDL would report each touch a second time, as mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display: {}", SDL_GetError());
}

Vec2 FitDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kMostOfDesktop / size;
  // One factor for both sides keeps the shape, and the 1 keeps it from growing. For 720 x 1280 in
  // a usable 1920 x 1040, the height decides: 956.8 / 1280 is about 0.75, so the window is about
  // 538 x 957.
  return size * std::min({1.f, room.x, room.y});
}

}  // namespace

GlWindow::GlWindow(const std::string& title, Vec2 size) {
  // Left to choose, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still wins.
  StartVideo(SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
  Open(title, FitDesktop(size));
  SDL_SetWindowMinimumSize(window_, kLeastSide, kLeastSide);
  SDL_GL_SetSwapInterval(1);
  // Or an input method would take the letter keys.
  SDL_StopTextInput();
}

GlWindow::GlWindow(Vec2 size) {
  StartVideo("offscreen", SDL_HINT_OVERRIDE);
  Open({}, size);
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Open(const std::string& title, Vec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x + 0.5f), static_cast<int>(size.y + 0.5f),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) return;
  // Built before Close, whose SDL calls could change the text of SDL_GetError.
  const Error failure("OpenGL ES 3 is not available: {}", SDL_GetError());
  Close();
  throw failure;
}

void GlWindow::Close() {
  // Open may have failed halfway, so either can be null. The context goes before the window it was
  // made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GlWindow::Size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

Vec2 GlWindow::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

int GlWindow::SyncRate() const {
  SDL_DisplayMode mode;
  // Asks for the interval in force, as the driver may have refused the one requested.
  if (SDL_GL_GetSwapInterval() == 0) return 0;
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 ? mode.refresh_rate : 0;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. Were it unloaded, the leak check would count all of that.
extern "C" int dlclose(void*) { return 0; }
#endif
