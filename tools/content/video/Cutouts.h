#pragma once

#include "content/Job.h"
#include "engine/core/Math.h"
#include "engine/media/Picture.h"

namespace content {

// A picture, and the area that it covers about its pivot, in pixels of the design with y up.
struct Cutout {
  engine::Picture picture;
  engine::Rect area;
};

// Cuts sprites out of the sheets that have been built.
class Cutouts {
 public:
  // A sheet is looked for in `folder`, and then in the built-in resources.
  Cutouts(Job& job, Path folder) : job_(job), folder_(std::move(folder)) {}

  // "Sheet#part", or the name of a single drawing. Fails at `name` when there is none.
  Cutout Sprite(const engine::Json& name);
  // A line of text in the style of art/Caption.svg.
  Cutout Caption(const std::string& text);

 private:
  struct Sheet {
    engine::Picture picture;
    engine::Json list;
  };

  const Sheet& SheetNamed(const std::string& name, const engine::Json& place);

  Job& job_;
  Path folder_;
  std::map<std::string, Sheet> sheets_;
};

}  // namespace content
