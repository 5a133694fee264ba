#include "engine/host/HeadlessHost.h"

#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/World.h"

namespace engine {

void HeadlessHost::Attach(World&) {
  Service<Input>();
  Service<Screen>() = Screen::OfSize(size_);
}

Picture HeadlessHost::Shot() {
  if (!window_) window_.emplace(size_);
  if (!renderer_) renderer_.emplace();
  DrawList list;
  BuildFrame(list);
  // Not a player's frame, so it may wait for every picture.
  renderer_->Draw(list, Vec2(0), Renderer::Pictures::All);
  return renderer_->ReadPixels(size_);
}

}  // namespace engine
