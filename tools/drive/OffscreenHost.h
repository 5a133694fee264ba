#pragma once

#include <optional>

#include "engine/host/GlWindow.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Host.h"

namespace drive {

// Runs the world without a display. Told to draw every frame, it does what the game's window does with each
// one, in an offscreen window; otherwise it starts OpenGL only when it is first asked for a picture.
class OffscreenHost : public engine::Host {
 public:
  OffscreenHost(engine::Vec2 size, bool drawsEveryFrame);

  void Attach(engine::World& world) override;
  void Present(engine::World& world) override;
  // Only a host that draws every frame shows what is not ready.
  bool PicturesPending() const override { return drawsEveryFrame_ && renderer_->Textures().Pending(); }

  // Draws the world as it is now.
  engine::Picture Shot();
  // In the frame presented last; 0 when frames are not drawn.
  int DrawCalls() const { return drawCalls_; }

 private:
  void Open();

  engine::Vec2 size_;
  bool drawsEveryFrame_;
  std::optional<engine::GlWindow> window_;
  std::optional<engine::Renderer> renderer_;
  engine::DrawList list_;
  int drawCalls_ = 0;
};

}  // namespace drive
