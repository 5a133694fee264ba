#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Material;

// Shows a sprite, or a plain colour, in its rectangle: whole, or up to a share of it, as a bar does.
class Image : public Graphic, public SpriteHolder {
 public:
  enum class Side { Left, Right };

  static void Describe(Schema<Image>& schema);

  // The share that is shown, from 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Makes the rectangle as large as the sprite, whatever its parent's size. Without a sprite it does nothing.
  void SetNativeSize();

  void Draw(DrawList& list, Color color) override;
  Vec2 PreferredSize(float width) const override;

  // Without a sprite it is a rectangle of its colour, rather than nothing.
  bool solid = false;
  // The sprite's border, if it has one, is not stretched but drawn at `borderScale` times its size.
  float borderScale = 1;
  // The sprite is as large as fits without changing its shape.
  bool keepAspect = false;
  Side fillFrom = Side::Left;
  Ref<Material> material;

 private:
  Rect PictureArea() const;
  Rect FilledPart(Rect area) const;

  float fillAmount_ = 1;
};

}  // namespace engine
