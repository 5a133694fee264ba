#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/System.h"

namespace engine {

class Canvas;
class LayoutRule;

// Settles the interface once everything else has moved: it fits the screen canvases to their views, then
// applies the layouts, outer ones first.
class CanvasSystem : public System {
 public:
  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  void Add(LayoutRule& rule) { rules_.push_back({&rule}); }
  void Remove(LayoutRule& rule);

  std::span<Canvas* const> InDrawingOrder();

  void Run(Phase phase) override;

 private:
  struct RuleEntry {
    LayoutRule* rule;
    std::pair<int, bool> rank;
  };

  void FitCanvases();
  void ApplyLayouts();

  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> ordered_;
  std::vector<RuleEntry> rules_;
};

}  // namespace engine
