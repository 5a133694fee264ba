/*
 * Keeps a picture either as the encoded bytes of a file or as pixels in memory, and lists each
 * living texture so that renderers can find it. Setting or patching pixels only marks rows as
 * changed; a renderer collects them later through TakeChanges. The list and the serial counter are
 * shared without a lock, so textures must be made and destroyed on one thread at a time.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/io/AssetSource.h"

namespace engine {
namespace {

std::uint64_t lastSerial = 0;

// Never destroyed: statics may hold textures to the very end.
std::vector<const Texture*>& Living() {
  static auto* textures = new std::vector<const Texture*>;
  return *textures;
}

}  // namespace

// Counting starts at 1, and adding at the end keeps the list in order of age.
Texture::Texture() : serial_(++lastSerial) { Living().push_back(this); }

Texture::~Texture() { std::erase(Living(), this); }

const std::vector<const Texture*>& Texture::All() { return Living(); }

Ref<Texture> Texture::Decode(AssetSource& source, const std::string& path) {
  std::string bytes = source.Read(path);
  try {
    return FromFileBytes(std::move(bytes));
  } catch (const Error& failure) {
    throw Error("{}: {}", source.Describe(path), failure.what());
  }
}

Ref<Texture> Texture::FromFileBytes(std::string bytes) {
  auto texture = std::make_shared<Texture>();
  texture->size_ = ReadPictureSize(bytes);
  texture->file_ = std::make_shared<const std::string>(std::move(bytes));
  return texture;
}

Ref<Texture> Texture::FromPicture(Picture picture) {
  auto texture = std::make_shared<Texture>();
  texture->SetPicture(std::move(picture));
  return texture;
}

void Texture::SetPicture(Picture picture) {
  file_.reset();
  picture_ = std::move(picture);
  size_ = {picture_.width, picture_.height};
  changed_ = Rows{0, picture_.height};
}

void Texture::Patch(int x, int y, const Picture& part) {
  // Checked before the first row is copied, so a refused patch changes nothing.
  if (x < 0 || y < 0 || x + part.width > picture_.width || y + part.height > picture_.height) {
    throw Error("a patch lies outside its texture");
  }
  const std::ptrdiff_t rowBytes = 4 * part.width;
  for (int row = 0; row < part.height; ++row) {
    std::copy_n(part.rgba.begin() + row * rowBytes, rowBytes,
                picture_.rgba.begin() + 4 * (std::ptrdiff_t{y + row} * picture_.width + x));
  }
  // One span holds all changes, with the untouched rows between them: 2 to 4 joined by a patch of
  // three rows at 10 gives 2 to 13.
  const Rows known = changed_.value_or(Rows{y, y});
  changed_ = Rows{std::min(known.first, y), std::max(known.end, y + part.height)};
}

void Texture::Release() { SetPicture({}); }

// The rows are handed over once, so the taker must remember those it cannot use yet.
std::optional<Texture::Rows> Texture::TakeChanges() const { return std::exchange(changed_, std::nullopt); }

}  // namespace engine
