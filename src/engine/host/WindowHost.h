#pragma once

#include "engine/host/GlWindow.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Host.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

// Shows the world in a desktop window, between black bars where the window has another shape, and hands it
// the player's input.
class WindowHost : public Host {
 public:
  // Throws when there is no display or no OpenGL ES 3.
  WindowHost(const std::string& title, Vec2 size);

  void Attach(World& world) override;
  void Poll(World& world) override;
  void Present(World& world) override;
  bool PicturesPending() const override { return renderer_.Textures().Pending(); }

  // The rate that the loop must hold itself to, for the game to run at its target.
  int FrameLimit() const;

 private:
  void FitScreen();
  void Take(const SDL_Event& event, World& world);
  void Take(const SDL_WindowEvent& event, World& world);
  void Take(const SDL_TouchFingerEvent& event);
  // From the window's units, which start at its top left.
  Vec2 ToScreen(Vec2 point) const;

  GlWindow window_;
  Renderer renderer_;
  DrawList list_;
  float aspect_;
  Vec2 corner_{0};  // Of the screen, in the window.
  int syncRate_ = 0;
  bool needsRedraw_ = false;
};

}  // namespace engine
