#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Roles.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world, from either side. Without a sprite it draws a square of one unit: of plain
// colour when it is `solid`, else of its material's texture, if there is one.
//
// One that is a `group` stands for all the sprites and particles below it, as a scene's backdrop made of many
// pieces does: its colour tints theirs, and they draw with its material, and its block, unless they have a
// material of their own. Groups inside groups add up.
class SpriteRenderer : public Drawable, public Tintable, public SpriteHolder {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  void Draw(DrawList& list) override;

  bool solid = false;
  bool group = false;
  Ref<Material> material;
  PropertyBlock properties;
};

// What the groups above an object lend to what it draws: their colours, multiplied, and the material and
// block of the nearest that has a material.
struct GroupLook {
  Color color = kWhite;
  const Material* material = nullptr;
  const PropertyBlock* properties = nullptr;

  // A drawer's own paint, with the lent material where it has none.
  Paint Over(Paint own) const;
};
GroupLook LookAbove(const Object& object);

}  // namespace engine
