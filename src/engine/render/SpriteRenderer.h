#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Roles.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world, from either side. Without a sprite it draws a square of one unit: of plain
// colour when it is `solid`, else of its material's texture, if there is one.
class SpriteRenderer : public Drawable, public Tintable, public SpriteHolder {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  void Draw(DrawList& list) override;

  bool solid = false;
  Ref<Material> material;
  PropertyBlock properties;
};

}  // namespace engine
