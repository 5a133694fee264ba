#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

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
};

}  // namespace engine
