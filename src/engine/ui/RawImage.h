#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

// Stretches a texture, such as a video's, over its rectangle. Without one it draws nothing.
class RawImage : public Graphic {
 public:
  static void Describe(Schema<RawImage>& schema);

  void Draw(DrawList& list, Color color) override;
  Vec2 PreferredSize(float width) const override;

  void ShowTarget(const Ref<RenderTexture>& target);

  Ref<Texture> texture;
  // The part that is shown, in fractions of the texture from its bottom left.
  Rect uv{Vec2(0), Vec2(1)};
  Ref<Material> material;

 private:
  void SetUvField(std::array<float, 4> edges) { uv = {{edges[0], edges[1]}, {edges[2], edges[3]}}; }
};

}  // namespace engine
