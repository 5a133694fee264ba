/*
 * Turns SDL's events into input reports and changes to the world, and puts finished frames on the
 * window. Poll empties the event queue through the three Take overloads, which convert positions
 * with ToScreen before handing them to Input. FitScreen works out the largest area of the wanted
 * shape, and leaves its corner for Present and ToScreen, the display's rate for FrameLimit and its
 * size in the Screen service. It has to run again whenever the window or its display changes, or
 * pictures and pointers would no longer line up.
 */
#include "engine/host/WindowHost.h"

#include <SDL_events.h>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/host/Peripherals.h"
#include "engine/host/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The pointer id of the mouse. Finger ids are never negative, so the two cannot collide.
constexpr int kMouse = -1;
constexpr int kBackgroundRate = 30;

}  // namespace

// The shape asked for here stays the screen's shape for good; resizing the window only changes the
// bars.
WindowHost::WindowHost(const std::string& title, Vec2 size)
    : window_(title, size), aspect_(size.x / size.y) {}

void WindowHost::Attach(World&) {
  Service<Input>();
  Service<Peripherals>();
  // Fits once right away, so that the corner and the rate do not depend on a resize event coming
  // first.
  FitScreen();
}

void WindowHost::Poll(World& world) {
  for (SDL_Event event; SDL_PollEvent(&event);) Take(event, world);
  // In the background a frame is drawn here only after the window was resized, uncovered or moved
  // to another display. It waits until the queue is empty, so that a burst of such events costs
  // one frame.
  if (needsRedraw_ && world.IsInBackground()) Present(world);
}

void WindowHost::Present(World&) {
  needsRedraw_ = false;
  BuildFrame(list_);
  renderer_.Draw(list_, corner_);
  window_.Swap();
}

int WindowHost::FrameLimit() const {
  if (World::Current().IsInBackground()) return kBackgroundRate;
  const int target = Time::TargetFrameRate();
  // On a 60 Hz display a target of 30 is returned as it is, while 59, 60 or no target (0) falls
  // through to a limit of 66. Without a known display rate the target alone counts.
  if (syncRate_ == 0 || (target > 0 && target < syncRate_ - 1)) return target;
  // The display sets the pace. A limit just above it never waits, unless the swap stops waiting.
  return syncRate_ + syncRate_ / 10;
}

void WindowHost::FitScreen() {
  const Vec2 window = window_.PixelSize();
  // Each part is the size that the other side of the window would allow. For 16:9 in 1920 by 1200
  // pixels this is (2133, 1080), which the clamp cuts to 1920 by 1080, with 120 rows left for the
  // bars.
  const Vec2 widest(window.y * aspect_, window.x / aspect_);
  // The lower bound of one pixel keeps the size above zero even when the window reports none, and
  // the upper bound is raised with it so that the clamp stays valid.
  const Vec2 fitted = glm::clamp(glm::round(widest), Vec2(1), glm::max(window, Vec2(1)));
  // Bars this thin only come from rounding the window's size.
  const Vec2 bars = window - fitted;
  // In 1366 by 768, a 16:9 screen rounds to 1365 by 768. The single column left over is given to
  // the screen instead of a bar.
  const Vec2 size = bars.x + bars.y <= 2 ? glm::max(window, fitted) : fitted;
  corner_ = glm::floor((window - size) / 2.f);
  syncRate_ = window_.SyncRate();
  Service<Screen>() = Screen::OfSize(size);
}

void WindowHost::Take(const SDL_Event& event, World& world) {
  Input& input = Service<Input>();
  switch (event.type) {
    case SDL_QUIT: return world.Quit();
    case SDL_WINDOWEVENT: return Take(event.window, world);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key reports one press, not the stream of repeats that the system sends.
      if (!event.key.repeat) input.ReportKey(Key{event.key.keysym.sym}, event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEBUTTONDOWN:
      // Without a window manager, nothing else gives the focus back.
      world.SetBackground(false);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.ReportPointerDown(kMouse, ToScreen({event.button.x, event.button.y}));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.ReportPointerUp(kMouse, ToScreen({event.button.x, event.button.y}));
    case SDL_MOUSEMOTION:
      // The mouse counts as a pointer only while its left button is down, so mere hovering is not
      // reported.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return input.ReportPointerMove(kMouse, ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      return input.ReportWheel(ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: return Service<Peripherals>().FindController();
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return Take(event.tfinger);
  }
}

void WindowHost::Take(const SDL_WindowEvent& event, World& world) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return world.SetBackground(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetBackground(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: needsRedraw_ = true; return FitScreen();
  }
}

void WindowHost::Take(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers move the mouse instead.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's finger ids have 64 bits. Keeping the low 31 makes them fit an int and never negative.
  const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
  // SDL gives touches as fractions of the window, so they are scaled to its units first, as
  // ToScreen expects.
  const Vec2 position = ToScreen(Vec2(event.x, event.y) * window_.Size());
  Input& input = Service<Input>();
  if (event.type == SDL_FINGERDOWN) input.ReportPointerDown(id, position);
  if (event.type == SDL_FINGERMOTION) input.ReportPointerMove(id, position);
  if (event.type == SDL_FINGERUP) input.ReportPointerUp(id, position);
}

// Flips y to count from the bottom, scales window units to pixels, then takes off the bars. With
// 960 by 600 units, 1920 by 1200 pixels and a corner of (0, 60), the point (480, 300) becomes
// (960, 540), the middle of the screen.
Vec2 WindowHost::ToScreen(Vec2 point) const {
  const Vec2 size = window_.Size();
  return Vec2(point.x, size.y - point.y) * window_.PixelSize() / size - corner_;
}

}  // namespace engine
