/*
 * Joins two bases: Graphic supplies the rectangle and the place in a canvas, TextBlock measures
 * and draws the text.
 */
#pragma once

#include "engine/render/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text in its object's rectangle.
class Label : public Graphic, public TextBlock {
 public:
  static void Describe(Schema<Label>& schema);

  void Draw(DrawList& list, Color color) override;
  Vec2 PreferredSize(float width) const override { return Measure(width); }
};

}  // namespace engine
