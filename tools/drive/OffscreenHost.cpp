#include "drive/OffscreenHost.h"

#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/World.h"

namespace drive {

using namespace engine;

OffscreenHost::OffscreenHost(Vec2 size, bool drawsEveryFrame)
    : size_(size), drawsEveryFrame_(drawsEveryFrame) {}

void OffscreenHost::Attach(World&) {
  Service<Input>();
  Service<Screen>() = Screen::OfSize(size_);
  if (drawsEveryFrame_) Open();
}

void OffscreenHost::Present(World&) {
  if (!drawsEveryFrame_) return;
  BuildFrame(list_);
  renderer_->Draw(list_);
  window_->Swap();
  // A window's swap waits for the frame's pixels to be done, whereas an offscreen one need not: reading one
  // back waits as long.
  renderer_->ReadPixels({1, 1});
  drawCalls_ = static_cast<int>(list_.Batches().size());
}

Picture OffscreenHost::Shot() {
  Open();
  DrawList list;
  BuildFrame(list);
  // Not a player's frame, so it may wait for every picture.
  renderer_->Draw(list, Vec2(0), Renderer::Pictures::All);
  return renderer_->ReadPixels(size_);
}

void OffscreenHost::Open() {
  if (!window_) window_.emplace(size_);
  if (!renderer_) renderer_.emplace();
}

}  // namespace drive
