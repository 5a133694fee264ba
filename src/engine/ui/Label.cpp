/*
 * Draws by handing the inherited DrawText() the object's matrix, its rectangle and the already
 * tinted colour.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Schema.h"

namespace engine {

void Label::Describe(Schema<Label>& schema) {
  schema.Inherit<Graphic>();
  DescribeText(schema);
}

void Label::Draw(DrawList& list, Color color) { DrawText(list, Owner().ToWorld(), Frame().Area(), color); }

}  // namespace engine
