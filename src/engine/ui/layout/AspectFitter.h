#pragma once

#include "engine/ui/layout/LayoutRule.h"

namespace engine {

// Keeps its rectangle in one shape: inside or covering its parent, or going by its own width.
class AspectFitter : public Fitter {
 public:
  enum class Mode { Fit, Cover, ByWidth };

  static void Describe(Schema<AspectFitter>& schema);

  Vec2 Fit(Vec2 size) const override;

  Mode mode = Mode::Fit;
  // Width divided by height. Unless it is above 0, the size is left alone.
  float ratio = 1;
};

}  // namespace engine
