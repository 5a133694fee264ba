#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Inherit<Drawable>();
  schema.Field("sprite", &SpriteRenderer::SetSprite);
  schema.Field("color", &SpriteRenderer::SetColor);
  schema.Field("solid", &SpriteRenderer::solid);
  schema.Field("material", &SpriteRenderer::material);
}

void SpriteRenderer::Draw(DrawList& list) {
  // Only the glitch reads a block, and each block makes a batch of its own.
  Paint paint{nullptr, material.get(),
              material && material->shader == Shader::Glitch ? &properties : nullptr};
  if (const Sprite* sprite = GetSprite().get()) {
    paint.texture = sprite->texture.get();
    list.Add(paint, Owner().ToWorld(), sprite->Area(), sprite->uv, GetColor());
  } else if (solid || (material && material->texture)) {
    if (!solid) paint.texture = material->texture.get();
    list.Add(paint, Owner().ToWorld(), {Vec2(-0.5f), Vec2(0.5f)}, {{0, 1}, {1, 0}}, GetColor());
  }
}

}  // namespace engine
