/*
 * Fills the draw list for a frame: preparers run first, then each running camera draws by depth,
 * and the overlay comes last. DrawFor serves both cameras and overlay, refilling and sorting the
 * shared sorted_ each time.
 */
#include "engine/render/Drawing.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

Drawing::Entry Drawing::EntryOf(Drawable& drawable) {
  // Negated, so that the farther comes first: z 10 gives -10, before -2 for z 2. NaN would break
  // the ordering that std::sort relies on.
  const float z = drawable.Owner().Position().z;
  return {drawable.sortingLayer, drawable.sortingOrder, std::isnan(z) ? 0 : -z, drawable.age_, &drawable};
}

void Drawing::Add(Camera& camera) { cameras_.push_back(&camera); }

void Drawing::Add(Drawable& drawable) {
  // Given once, so a drawable that is disabled and enabled again keeps its place among equals.
  if (drawable.age_ == 0) drawable.age_ = ++born_;
  drawables_.push_back(&drawable);
}

void Drawing::Build(DrawList& list) {
  std::erase_if(preparers_, [](const Handle<BeforeDrawing>& preparer) { return !preparer; });
  for (const Handle<BeforeDrawing>& preparer : preparers_) {
    Guard(nullptr, "drawing", [&] { preparer->PrepareToDraw(); });
  }

  // An insertion sort, since it is stable and takes no memory.
  for (auto next = cameras_.begin(); next != cameras_.end(); ++next) {
    // Each camera moves behind the last one of equal or lesser depth, so equals keep the order in
    // which they were added.
    std::rotate(std::ranges::upper_bound(cameras_.begin(), next, (*next)->depth, {}, &Camera::depth), next,
                next + 1);
  }

  const Vec2 size = Service<Screen>().size;
  list.Begin(size);
  for (const Camera* camera : cameras_) {
    if (!camera->IsRunning()) continue;
    // This also throws away the quads of the cameras before it.
    if (camera->background) list.Clear(*camera->background);
    list.SetView(camera->WorldToClip());
    DrawFor(camera, list);
    for (const auto& component : camera->Owner().Components()) {
      auto* after = dynamic_cast<AfterCamera*>(component.get());
      if (after && component->IsRunning())
        Guard(component.get(), "OnPostRender", [&] { after->OnPostRender(list); });
    }
  }
  // One unit is one pixel here, counted from the bottom left.
  list.SetView(glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -10'000.f, 10'000.f));
  DrawFor(nullptr, list);
}

void Drawing::DrawFor(const Camera* camera, DrawList& list) {
  sorted_.clear();
  for (Drawable* drawable : drawables_) {
    if (drawable->IsRunning() && drawable->IsDrawnBy(camera)) sorted_.push_back(EntryOf(*drawable));
  }
  std::sort(sorted_.begin(), sorted_.end());
  for (const Entry& entry : sorted_) {
    Guard(entry.drawable, "Draw", [&] { entry.drawable->Draw(list); });
    // Otherwise a clip left by one drawable would cut off the next.
    list.SetClip(std::nullopt);
  }
}

void BuildFrame(DrawList& list) { Service<Drawing>().Build(list); }

}  // namespace engine
