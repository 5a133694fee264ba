#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Asset.h"
#include "engine/media/Picture.h"

namespace engine {

class AssetSource;

// A picture to draw with. It needs no graphics context: a file stays encoded until a renderer wants it, so
// a run that draws nothing decodes nothing, and a renderer keeps it only as large as its screen can show. Its
// coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public Asset {
 public:
  struct Rows {
    int first = 0;
    int end = 0;
  };

  static constexpr std::string_view kExtensions[] = {".png", ".jpg"};
  static Ref<Texture> Decode(AssetSource& source, const std::string& path);

  // Throws when the bytes do not begin like a picture.
  static Ref<Texture> FromFileBytes(std::string bytes);
  static Ref<Texture> FromPicture(Picture picture);

  Texture();
  ~Texture() override;

  Vec2 Size() const { return Vec2(size_.width, size_.height); }
  // Without pixels: never given any, released, or unloaded. Nothing is drawn with it.
  bool IsEmpty() const { return size_.width == 0; }

  // For a picture that changes, such as a video's: replaces all of it, or a part whose top left is (x, y).
  void SetPicture(Picture picture);
  void Patch(int x, int y, const Picture& part);
  void Release();

  bool smooth = true;  // Otherwise every pixel stays a square.
  bool repeat = false;
  // White wherever it is seen, as a sheet of letters: a renderer may keep only its alpha.
  bool white = false;
  // Its pixels to a pixel of the reference screen, and those to a world unit: how large it is drawn.
  float density = 1;
  float pixelsPerUnit = 100;

  // The rest is for renderers. Every texture that lives, oldest first; no two ever share a serial.
  static const std::vector<const Texture*>& All();
  std::uint64_t Serial() const { return serial_; }
  // It has one of the two. A file never changes, and may be decoded on any thread, for as long as the
  // texture keeps it: a decode that holds it weakly is not worth finishing once it has gone.
  const std::string& FileBytes() const { return file_ ? *file_ : kNoFile; }
  std::weak_ptr<const std::string> SharedFileBytes() const { return file_; }
  const Picture& Pixels() const { return picture_; }
  // The rows of Pixels() that have changed since this was last asked.
  std::optional<Rows> TakeChanges() const;

 private:
  void OnUnload() override { Release(); }

  static inline const std::string kNoFile;

  std::uint64_t serial_;
  PictureSize size_;
  std::shared_ptr<const std::string> file_;
  Picture picture_;
  mutable std::optional<Rows> changed_;
};

// A texture that starts empty and that a video draws into, shared by name: "X.target.json".
class RenderTexture : public Texture {
 public:
  static constexpr std::string_view kExtensions[] = {".target.json"};
  static Ref<RenderTexture> Decode(AssetSource&, const std::string&) {
    return std::make_shared<RenderTexture>();
  }
};

}  // namespace engine
