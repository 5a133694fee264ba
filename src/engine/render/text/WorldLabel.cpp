/*
 * Draws text blocks in two settings: a label centred on its object in the world, and a one-off
 * text in screen pixels.
 */
#include "engine/render/text/WorldLabel.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {

void WorldLabel::Describe(Schema<WorldLabel>& schema) {
  schema.Inherit<Drawable>();
  DescribeText(schema);
  schema.Field("color", &WorldLabel::SetColor);
  schema.Field("box", &WorldLabel::box);
}

void WorldLabel::Draw(DrawList& list) {
  // The default box of 600 by 100 becomes 6 by 1 units before the object's own scale.
  DrawText(list, glm::scale(Owner().ToWorld(), Vec3(0.01f)), {-box / 2.f, box / 2.f}, GetColor());
}

void DrawImmediateLabel(DrawList& list, std::string_view text, const Rect& pixels, float fontSize,
                        Color color) {
  TextBlock block;
  block.SetText(text);
  block.fontSize = fontSize;
  block.align = TextBlock::Align::Left;
  block.valign = TextBlock::VerticalAlign::Top;
  const float height = list.ScreenSize().y;
  // Turns y upwards: on a screen 1080 high, rows 10 to 40 become 1040 to 1070.
  block.DrawText(list, Mat4(1),
                 {{pixels.min.x, height - pixels.max.y}, {pixels.max.x, height - pixels.min.y}}, color);
}

}  // namespace engine
