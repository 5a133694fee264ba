#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class PropertyBlock;
class Texture;

// What a quad is drawn with.
struct Paint {
  const Texture* texture = nullptr;    // Null: plain colour.
  const Material* material = nullptr;  // Null: the default sprite material.
  const PropertyBlock* properties = nullptr;

  bool operator==(const Paint&) const = default;
};

// The quads of one frame in drawing order, neighbours of one paint merged into a batch. It knows no
// graphics library, and keeps its memory from frame to frame.
class DrawList {
 public:
  // `area` lies in the x-y plane of `toWorld`; `uv.min` belongs to `area.min`. A quad that is fully
  // transparent, out of view, or whose texture has been unloaded is dropped.
  void Add(const Paint& paint, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color);

  // Limits the following quads to a rectangle of the screen, in pixels from its bottom left.
  void SetClip(std::optional<Rect> pixels);
  std::optional<Rect> Clip() const;
  // The pixels that a rectangle covers in the current view.
  Rect ToPixels(const Mat4& toWorld, const Rect& area) const;
};

}  // namespace engine
