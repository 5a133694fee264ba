/*
 * Draws one texture over the whole rectangle and reports the texture's size as the preferred one,
 * or zero without a texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace engine {

void RawImage::Describe(Schema<RawImage>& schema) {
  schema.Inherit<Graphic>();
  schema.Field("target", &RawImage::ShowTarget);
}

// Lets a template name a render texture, which then replaces whatever texture was set.
void RawImage::ShowTarget(const Ref<RenderTexture>& target) { texture = target; }

void RawImage::Draw(DrawList& list, Color color) {
  if (!texture) return;
  // Textures are read from their bottom left.
  list.Add({texture.get(), nullptr}, Owner().ToWorld(), Frame().Area(), {{0, 1}, {1, 0}}, color);
}

Vec2 RawImage::PreferredSize(float /*width*/) const { return texture ? texture->Size() : Vec2(0); }

}  // namespace engine
