/*
 * Hands the draw list one rectangle for an object's sprite or square, mixed with what the groups
 * above it lend. Draw gathers that look anew each time by walking up the parents, lets it fill in
 * a missing material, and then picks texture and area. The look holds bare pointers into the
 * groups' renderers, so it must not outlive the draw.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Inherit<Drawable>();
  schema.Field("sprite", &SpriteRenderer::SetSprite);
  schema.Field("color", &SpriteRenderer::SetColor);
  schema.Field("solid", &SpriteRenderer::solid);
  schema.Field("group", &SpriteRenderer::group);
  schema.Field("material", &SpriteRenderer::material);
}

namespace {

// Only the glitch reads a block, and each block makes a batch of its own.
const PropertyBlock* BlockFor(const Material* material, const PropertyBlock& properties) {
  return material && material->shader == Shader::Glitch ? &properties : nullptr;
}

}  // namespace

Paint GroupLook::Over(Paint own) const {
  // LookAbove sets both pointers together, so a lent material comes with a block to read here.
  if (!own.material && material) {
    own.material = material;
    own.properties = BlockFor(material, *properties);
  }
  return own;
}

GroupLook LookAbove(const Object& object) {
  GroupLook look;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    const auto* group = above->Find<SpriteRenderer>();
    if (!group || !group->group) continue;
    look.color = look.color * group->GetColor();
    // The walk goes outwards, so the first material found stays, while colours go on multiplying:
    // two groups at half red give a quarter.
    if (!look.material && group->material) {
      look.material = group->material.get();
      look.properties = &group->properties;
    }
  }
  return look;
}

void SpriteRenderer::Draw(DrawList& list) {
  const GroupLook look = LookAbove(Owner());
  Paint paint = look.Over({nullptr, material.get(), BlockFor(material.get(), properties)});
  const Color color = GetColor() * look.color;
  if (const Sprite* sprite = GetSprite().get()) {
    paint.texture = sprite->texture.get();
    list.Add(paint, Owner().ToWorld(), sprite->Area(), sprite->uv, color);
  } else if (solid || (material && material->texture)) {
    if (!solid) paint.texture = material->texture.get();
    // The second coordinate runs from 1 down to 0, since the square grows upwards and textures
    // count from the top.
    list.Add(paint, Owner().ToWorld(), {Vec2(-0.5f), Vec2(0.5f)}, {{0, 1}, {1, 0}}, color);
  }
}

}  // namespace engine
