/*
 * Swaps the chosen sides of a size for those that the rectangle's content prefers.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/scene/Schema.h"

namespace engine {

void SizeFitter::Describe(Schema<SizeFitter>& schema) {
  schema.Field("width", &SizeFitter::width);
  schema.Field("height", &SizeFitter::height);
}

Vec2 SizeFitter::Fit(Vec2 size) const {
  if (width) size.x = PreferredWidth(Frame());
  // Asks with the width just settled, because the height may depend on it.
  if (height) size.y = PreferredHeight(Frame(), size.x);
  return size;
}

}  // namespace engine
