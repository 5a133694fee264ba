#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/TextureStore.h"

namespace engine {

// Draws draw lists with the current OpenGL ES 3 context, which must outlive it and is its alone.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // With the list's bottom left at `corner` of the window, and black around it.
  void Draw(const DrawList& list, Vec2 corner = Vec2(0));
  // What has been drawn from the window's bottom left, made opaque.
  Picture ReadPixels(Vec2 size) const;

 private:
  void Clear(const Rect& viewport, Color background);
  void Upload(std::span<const DrawList::Vertex> vertices);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch);

  Programs programs_;
  TextureStore textures_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t indexedVertices_ = 0;
};

}  // namespace engine
