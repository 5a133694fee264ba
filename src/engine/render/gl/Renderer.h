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

  // A player's frame draws the pictures that are ready; a shot waits for all.
  enum class Pictures { Ready, All };

  // With the list's bottom left at `corner` of the window, and black around it.
  void Draw(const DrawList& list, Vec2 corner = Vec2(0), Pictures pictures = Pictures::Ready);
  const TextureStore& Textures() const { return textures_; }
  // What has been drawn from the window's bottom left, made opaque.
  Picture ReadPixels(Vec2 size) const;

 private:
  void DrawAll(const DrawList& list, Vec2 corner);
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
