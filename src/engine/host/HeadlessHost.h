#pragma once

#include <optional>

#include "engine/host/GlWindow.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Host.h"

namespace engine {

// Runs the world without a display. It starts OpenGL only when it is first asked for a picture.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(Vec2 size) : size_(size) {}

  void Attach(World& world) override;

  // Draws the world as it is now.
  Picture Shot();

 private:
  Vec2 size_;
  std::optional<GlWindow> window_;
  std::optional<Renderer> renderer_;
};

}  // namespace engine
