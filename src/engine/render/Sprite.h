#pragma once

#include <deque>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class SpriteSheet;

// A part of a texture, asked for as "Sheet#name"; "Sheet" alone is its first. Lengths are in pixels of the
// design, which a sheet may store at another density.
class Sprite : public Asset {
 public:
  using Container = SpriteSheet;
  using Asset::Asset;

  // The whole texture, pivoted at its centre.
  static Ref<Sprite> Of(Ref<Texture> texture);

  // Where its stored part lies around the pivot, in units.
  Rect Area() const {
    return {(trimmed.min - pivot * size) / pixelsPerUnit, (trimmed.max - pivot * size) / pixelsPerUnit};
  }

  Ref<Texture> texture;
  Vec2 size{0};
  // The part of `size` that is stored, measured from its bottom left; the rest is transparent.
  Rect trimmed;
  // The texture coordinates of that part's bottom left (min) and top right (max) corner.
  Rect uv;
  Vec2 pivot{0.5f};
  // The rim that a sliced image does not stretch: left and bottom (min), right and top (max).
  Rect border;
  float pixelsPerUnit = 100;
};

// A picture "X.png" and its sprites. Without an "X.sheet.json" beside it, it is one sprite named X.
class SpriteSheet : public Asset, public std::enable_shared_from_this<SpriteSheet> {
 public:
  static constexpr std::string_view kExtensions[] = {".png", ".jpg"};
  static Ref<SpriteSheet> Decode(AssetSource& source, const std::string& path);

  // Null when there is none. Holding a sprite keeps its sheet loaded.
  Ref<Sprite> Find(std::string_view name);
  // In their stored order.
  std::vector<Ref<Sprite>> All();

 private:
  void OnUnload() override;

  Ref<Texture> texture_;
  std::deque<Sprite> sprites_;
};

}  // namespace engine
