/*
 * Draws a sprite or a plain rectangle in three steps: PictureArea() finds where the whole picture
 * goes, FilledPart() cuts it to the share to show, and Draw() emits what is left, in slices for a
 * sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Slices.h"

namespace engine {

void Image::Describe(Schema<Image>& schema) {
  schema.Inherit<Graphic>();
  schema.Field("sprite", &Image::SetSprite);
  schema.Field("solid", &Image::solid);
  schema.Field("borderScale", &Image::borderScale);
  schema.Field("keepAspect", &Image::keepAspect);
  schema.Field("fillFrom", &Image::fillFrom, {"left", "right"});
  schema.Field("fillAmount", &Image::SetFillAmount);
  schema.Field("material", &Image::material);
}

// Written so that a share that is no number, such as 0 of 0, shows nothing.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

void Image::SetNativeSize() {
  if (!GetSprite()) return;
  const Rect anchors = Frame().Anchors();
  // Draws both anchors together at the point the pivot already hangs from, so the object stays
  // put. Anchors 0 to 1 with a pivot of 0.5 become 0.5, and the parent's size no longer adds to
  // the sprite's.
  const Vec2 anchor = anchors.min + anchors.Size() * Frame().Pivot();
  Frame().SetAnchors({anchor, anchor});
  Frame().SetSizeDelta(GetSprite()->size);
}

Vec2 Image::PreferredSize(float /*width*/) const { return GetSprite() ? GetSprite()->size : Vec2(0); }

Rect Image::PictureArea() const {
  const Rect area = Frame().Area();
  if (!keepAspect || !GetSprite()) return area;
  const Vec2 room = area.Size() / GetSprite()->size;
  // A 50 by 50 sprite in 200 by 100 has room for 4 and 2 times its size; the smaller makes it 100
  // by 100, laid out around the pivot.
  const Vec2 size = GetSprite()->size * std::min(room.x, room.y);
  return {-size * Frame().Pivot(), size * (1.0f - Frame().Pivot())};
}

Rect Image::FilledPart(Rect area) const {
  const Vec2 hidden = area.Size() * (1 - fillAmount_);
  if (fillFrom == Side::Left) area.max.x -= hidden.x;
  if (fillFrom == Side::Right) area.min.x += hidden.x;
  return area;
}

void Image::Draw(DrawList& list, Color color) {
  const Rect area = PictureArea();
  if (fillAmount_ == 0 || !(area.Size().x > 0 && area.Size().y > 0)) return;
  const Rect shown = FilledPart(area);
  const Mat4& toWorld = Owner().ToWorld();

  const Sprite* sprite = GetSprite().get();
  if (!sprite) {
    if (solid) list.Add({nullptr, material.get()}, toWorld, shown, {{0, 1}, {1, 0}}, color);
    return;
  }
  if (!sprite->texture) return;
  const Paint paint{sprite->texture.get(), material.get()};
  // Gets the whole area as well as the shown part, since the part alone does not tell how large
  // the full picture is.
  for (const Slice& slice : Slices(*sprite, sprite->border, borderScale, area, shown)) {
    list.Add(paint, toWorld, slice.area, slice.uv, color);
  }
}

}  // namespace engine
