/*
 * Ties a graphic to its object's rectangle, through which the canvas finds it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Error.h"
#include "engine/scene/Schema.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::SetColor);
  schema.Field("blocksPointers", &Graphic::blocksPointers);
}

void Graphic::OnAttached() {
  frame_ = &RectTransform::Ensure(Owner());
  // The rectangle has room for one graphic, so a second would displace the first.
  if (frame_->parts.graphic) throw Error("{} has more than one graphic", Owner().Path());
  frame_->parts.graphic = this;
}

}  // namespace engine
