#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/io/Asset.h"
#include "engine/media/Picture.h"

namespace engine {

class AssetSource;

// A picture to draw with. It needs no graphics context: a file stays encoded until a renderer wants it, so
// a run that draws nothing decodes nothing. Its coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".png", ".jpg"};
  static Ref<Texture> Decode(AssetSource& source, const std::string& path);

  static Ref<Texture> FromFileBytes(std::string bytes);
  static Ref<Texture> FromPicture(Picture picture);

  Vec2 Size() const;

  // For a picture that changes, such as a video's: replaces all of it, or a part whose top left is (x, y).
  void SetPicture(Picture picture);
  void Patch(int x, int y, const Picture& part);
};

}  // namespace engine
