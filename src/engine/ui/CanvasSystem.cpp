#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutRule.h"

namespace engine {
namespace {

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

auto DrawingRank(Canvas* canvas) {
  const Camera* camera = canvas->Viewer();
  return std::pair(camera ? camera->depth : std::numeric_limits<int>::max(), Drawing::EntryOf(*canvas));
}

}  // namespace

void CanvasSystem::Remove(LayoutRule& rule) {
  std::erase_if(rules_, [&](const RuleEntry& entry) { return entry.rule == &rule; });
}

std::span<Canvas* const> CanvasSystem::InDrawingOrder() {
  ordered_.clear();
  for (Canvas* canvas : canvases_) {
    if (canvas->IsRunning() && canvas->IsDrawnBy(canvas->Viewer())) ordered_.push_back(canvas);
  }
  std::ranges::sort(ordered_, {}, DrawingRank);
  return ordered_;
}

void CanvasSystem::Run(Phase phase) {
  // At the start too, so that the game sees a resized window in the frame in which it happens.
  if (phase == Phase::Input || phase == Phase::LateUpdate) FitCanvases();
  if (phase == Phase::LateUpdate) ApplyLayouts();
}

void CanvasSystem::FitCanvases() {
  for (Canvas* canvas : canvases_) canvas->FitToView();
}

void CanvasSystem::ApplyLayouts() {
  // On one object, the fitter goes first: the children are arranged in the size that it gives.
  for (RuleEntry& entry : rules_) {
    const Object& object = entry.rule->Owner();
    entry.rank = {DepthOf(object), entry.rule != RectTransform::Of(object)->parts.fitter};
  }
  std::ranges::sort(rules_, {}, &RuleEntry::rank);
  for (const RuleEntry& entry : rules_) {
    if (entry.rule->IsRunning()) Guard(entry.rule, "layout", [&] { entry.rule->Apply(); });
  }
}

}  // namespace engine
