#pragma once

#include "engine/ui/layout/LayoutRule.h"

namespace engine {

// Gives its rectangle the width, the height or both that its layout or its graphic would like.
class SizeFitter : public Fitter {
 public:
  static void Describe(Schema<SizeFitter>& schema);

  Vec2 Fit(Vec2 size) const override;

  bool width = false;
  bool height = false;
};

}  // namespace engine
