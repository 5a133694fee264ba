#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace engine {

void RawImage::Describe(Schema<RawImage>& schema) {
  schema.Inherit<Graphic>();
  schema.Field("texture", &RawImage::texture);
  schema.Field("target", &RawImage::ShowTarget);
  schema.Field("uv", &RawImage::SetUvField);
  schema.Field("material", &RawImage::material);
}

void RawImage::ShowTarget(const Ref<RenderTexture>& target) { texture = target; }

void RawImage::Draw(DrawList& list, Color color) {
  if (!texture) return;
  const Rect fromTop{{uv.min.x, 1 - uv.min.y}, {uv.max.x, 1 - uv.max.y}};
  list.Add({texture.get(), material.get()}, Owner().ToWorld(), Frame().Area(), fromTop, color);
}

Vec2 RawImage::PreferredSize(float /*width*/) const {
  return texture ? texture->Size() * uv.Size() : Vec2(0);
}

}  // namespace engine
