/*
 * Works out a size of fixed proportions from the parent's area or from the given width.
 */
#include "engine/ui/layout/AspectFitter.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace engine {

void AspectFitter::Describe(Schema<AspectFitter>& schema) {
  schema.Field("mode", &AspectFitter::mode, {"fit", "cover", "by-width"});
  schema.Field("ratio", &AspectFitter::ratio);
}

Vec2 AspectFitter::Fit(Vec2 size) const {
  if (!(ratio > 0)) return size;
  if (mode == Mode::ByWidth) return {size.x, size.x / ratio};
  const Vec2 room = Frame().ParentArea().Size();
  // In a parent of 400 by 300 with ratio 2, fitting gives 400 by 200 and covering gives 600 by
  // 300.
  const float width = mode == Mode::Fit ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
  return {width, width / ratio};
}

}  // namespace engine
