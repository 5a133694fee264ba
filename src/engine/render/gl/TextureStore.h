#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// OpenGL's copy of every living texture, with premultiplied alpha.
class TextureStore {
 public:
  struct Copy {
    unsigned name = 0;  // 0 for a damaged picture.
    Vec2 size{0};
    bool opaque = false;
    bool hasMipmaps = false;
    bool alive = true;
  };

  TextureStore() = default;
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore();

  // Takes in new and changed textures, drawn or not, so that no first use stalls a song. Frees those gone.
  void Refresh();
  // Null when there is nothing to draw it with. Only a `shrunk` one pays for choosing among mipmaps.
  const Copy* Bind(const Texture& texture, bool repeat, bool shrunk) const;

 private:
  void AddAll(std::span<const Texture* const> textures);
  void Update(Copy& copy, const Picture& picture, Texture::Rows rows);

  std::unordered_map<std::uint64_t, Copy> copies_;
  std::vector<std::uint8_t> changedRows_;
};

}  // namespace engine
