#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <deque>
#include <future>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Smaller ones would blend the neighbours in a sheet.
constexpr int kLastMipmap = 3;
// Each holds a whole picture in memory.
constexpr std::size_t kDecodesAtOnce = 4;

struct Decoded {
  Picture picture;
  bool opaque;
};

// Answers whether every pixel is opaque.
bool Premultiply(std::span<std::uint8_t> rgba) {
  bool opaque = true;
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    const int alpha = rgba[at + 3];
    if (alpha == 255) continue;
    opaque = false;
    for (std::uint8_t& channel : rgba.subspan(at, 3))
      channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  }
  return opaque;
}

Decoded Decode(const Texture* texture) {
  Picture picture = texture->FileBytes().empty() ? texture->Pixels() : DecodePicture(texture->FileBytes());
  const bool opaque = Premultiply(picture.rgba);
  return {std::move(picture), opaque};
}

void Upload(TextureStore::Copy& copy, const Decoded& decoded) {
  const Picture& picture = decoded.picture;
  GLint mostSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &mostSide);
  if (std::max(picture.width, picture.height) > mostSide) throw Error("it is over {} pixels long", mostSide);
  glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  copy.hasMipmaps = true;
  copy.opaque = decoded.opaque;
}

}  // namespace

TextureStore::~TextureStore() {
  for (const auto& [serial, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void TextureStore::Refresh() {
  for (auto& [serial, copy] : copies_) copy.alive = false;
  std::vector<const Texture*> added;
  for (const Texture* texture : Texture::All()) {
    if (texture->IsEmpty()) continue;
    const std::optional<Texture::Rows> changed = texture->TakeChanges();
    const auto known = copies_.find(texture->Serial());
    if (known == copies_.end() || known->second.size != texture->Size()) {
      added.push_back(texture);
      continue;
    }
    known->second.alive = true;
    if (changed && known->second.name != 0) Update(known->second, texture->Pixels(), *changed);
  }
  std::erase_if(copies_, [](const auto& entry) {
    if (!entry.second.alive) glDeleteTextures(1, &entry.second.name);
    return !entry.second.alive;
  });
  if (!added.empty()) AddAll(added);
}

void TextureStore::AddAll(std::span<const Texture* const> textures) {
  std::deque<std::future<Decoded>> decodes;
  auto next = textures.begin();
  for (const Texture* texture : textures) {
    while (next != textures.end() && decodes.size() < kDecodesAtOnce) {
      decodes.push_back(std::async(std::launch::async, Decode, *next++));
    }
    try {
      Upload(copies_[texture->Serial()] = {.size = texture->Size()}, decodes.front().get());
    } catch (const Error& failure) {
      log::Error("the picture \"{}\" cannot be drawn: {}", texture->Name(), failure.what());
    }
    decodes.pop_front();
  }
}

void TextureStore::Update(Copy& copy, const Picture& picture, Texture::Rows rows) {
  const std::ptrdiff_t rowBytes = 4 * picture.width;
  changedRows_.assign(picture.rgba.begin() + rows.first * rowBytes,
                      picture.rgba.begin() + rows.end * rowBytes);
  copy.opaque &= Premultiply(changedRows_);
  // A picture that changes once will again, too often to make them anew.
  copy.hasMipmaps = false;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, picture.width, rows.end - rows.first, GL_RGBA,
                  GL_UNSIGNED_BYTE, changedRows_.data());
}

const TextureStore::Copy* TextureStore::Bind(const Texture& texture, bool repeat, bool shrunk) const {
  const auto found = copies_.find(texture.Serial());
  if (found == copies_.end() || found->second.name == 0) return nullptr;
  const Copy& copy = found->second;
  const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  shrunk && texture.smooth && copy.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, side, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return &copy;
}

}  // namespace engine
