#pragma once

#include <array>
#include <cstdint>
#include <glm/ext/vector_float4.hpp>
#include <optional>
#include <span>
#include <vector>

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

// The quads of one frame, gathered into as few batches of one paint as drawing order allows: a quad joins
// the last batch of its paint and clip when it overlaps none of the quads that come between, since drawing
// it earlier then changes no pixel. It knows no graphics library, and keeps its memory from frame to frame.
class DrawList {
 public:
  // Already in clip space, so that batches merge across cameras. The material's colour and texture offset
  // are applied; the colour's alpha is straight.
  struct Vertex {
    glm::vec4 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
  };

  struct Batch {
    Paint paint;
    std::optional<Rect> clip;
    int firstQuad = 0;
    int quadCount = 0;
    Rect pixels;  // That its quads cover, at most.
  };

  // Empties the list for a screen of so many pixels.
  void Begin(Vec2 screenSize);
  // Covers all that came before with one colour.
  void Clear(Color color);
  // How the following quads get from the world to clip space.
  void SetView(const Mat4& worldToClip) { view_ = worldToClip; }

  // `area` lies in the x-y plane of `toWorld`; `uv.min` belongs to `area.min`. A quad that is fully
  // transparent, out of view, or whose texture has been unloaded is dropped.
  void Add(const Paint& paint, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color);
  // A quad over the whole screen, whatever the view.
  void AddFullScreen(const Material& material);

  // Limits the following quads to a rectangle of the screen, in pixels from its bottom left.
  void SetClip(std::optional<Rect> pixels) { clip_ = pixels; }
  std::optional<Rect> Clip() const { return clip_; }
  // The pixels that a rectangle covers in the current view.
  Rect ToPixels(const Mat4& toWorld, const Rect& area) const;

  Vec2 ScreenSize() const { return screenSize_; }
  Color Background() const { return background_; }
  // Four to a quad: bottom left, bottom right, top right, top left; the quads of a batch follow each other.
  std::span<const Vertex> Vertices() const;
  std::span<const Batch> Batches() const;

 private:
  using Corners = std::array<glm::vec4, 4>;

  Corners Project(const Mat4& toWorld, const Rect& area) const;
  Rect Bounds(const Corners& corners) const;
  bool IsInView(const Corners& corners) const;
  void Append(const Paint& paint, const Corners& corners, Rect uv, Color color);
  // The batch that a quad covering `pixels` joins, or -1 for a new one.
  int JoinedBatch(const Paint& paint, const Rect& pixels) const;
  void PutInOrder() const;

  Vec2 screenSize_{1};
  Color background_ = kBlack;
  Mat4 view_{1};
  std::optional<Rect> clip_;
  // The quads in the order they came, each with its batch, the pixels it covers at most, and the next quad
  // of its batch; put in batch order when they are first read.
  struct Quad {
    int batch = 0;
    int next = -1;
    Rect pixels;
  };
  struct Chain {
    int first = -1;
    int last = -1;
  };
  bool Overlaps(const Chain& chain, const Rect& pixels) const;

  std::vector<Vertex> vertices_;
  std::vector<Quad> quads_;
  std::vector<Chain> chains_;
  mutable std::vector<Batch> batches_;
  mutable std::vector<Vertex> ordered_;
  mutable std::vector<int> placed_;
  mutable bool inOrder_ = true;
  bool joinedEarlier_ = false;
};

}  // namespace engine
