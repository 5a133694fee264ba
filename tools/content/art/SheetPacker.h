#pragma once

#include <vector>

#include "content/Job.h"
#include "engine/media/Picture.h"

namespace content {

// Trims pictures and packs them into a sprite sheet, in the order added.
class SheetPacker {
 public:
  // `density` is the pictures' pixels to a pixel of the design. `settings` are further members of the sheet's
  // list, and of a sprite's entry; a sprite with a "border" is not trimmed.
  explicit SheetPacker(float density, engine::Json settings = engine::Json::Object{})
      : density_(density), settings_(std::move(settings)) {}

  void Add(std::string name, const engine::Picture& picture, engine::Json settings = engine::Json::Object{});
  // Writes `stem`.png and `stem`.sheet.json.
  void Write(Job& job, const Path& stem) const;

 private:
  struct Piece {
    engine::Picture picture;
    engine::Json entry;
  };

  float density_;
  engine::Json settings_;
  std::vector<Piece> pieces_;
};

}  // namespace content
