#pragma once

#include "engine/core/Color.h"
#include "engine/io/Asset.h"

// What an animation asks of a component, be it a sprite in the world or a part of the interface.
namespace engine {

class Sprite;

class Tintable {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 protected:
  ~Tintable() = default;

 private:
  Color color_;
};

class SpriteHolder {
 public:
  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(const Ref<Sprite>& sprite) { sprite_ = sprite; }

 protected:
  ~SpriteHolder() = default;

 private:
  Ref<Sprite> sprite_;
};

class TextHolder {
 public:
  virtual const std::string& Text() const = 0;

 protected:
  ~TextHolder() = default;
};

}  // namespace engine
