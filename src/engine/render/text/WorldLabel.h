#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Roles.h"
#include "engine/render/text/TextBlock.h"

namespace engine {

// Text that stands in the world, in a box around its object. A hundred of its pixels make a unit.
class WorldLabel : public Drawable, public Tintable, public TextBlock {
 public:
  static void Describe(Schema<WorldLabel>& schema);

  Vec2 box{600, 100};

 private:
  void Draw(DrawList& list) override;
};

// For developers' overlays: draws a text at once, in a rectangle of screen pixels from the top left. Call it
// from a Drawable of the overlay.
void DrawImmediateLabel(DrawList& list, std::string_view text, const Rect& pixels, float fontSize,
                        Color color);

}  // namespace engine
