/*
 * Draws a list's batches of quads from one vertex buffer, filled anew for each pass, and an index
 * buffer that only grows. A frame first refreshes the texture copies, then uploads, clears and
 * draws batch by batch; binding a texture also tells the store how far it is stretched, which
 * steers later copies. Both buffers and the attribute layout are set once and stay bound, so other
 * code must not rebind them. Colours are premultiplied throughout.
 */
#include "engine/render/gl/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// Two triangles share the diagonal from corner 0 to 2, so a quad's four vertices must go round its
// rim in order.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kQuadsAtOnce = 1024;

// OpenGL takes a place in a buffer as a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

// A clip is measured from the viewport's corner, not the window's. Its corners are rounded rather
// than its size, so clips that share an edge leave no gap and do not overlap. An inverted clip
// becomes empty, since OpenGL refuses negative sizes.
void Scissor(const Rect& viewport, const std::optional<Rect>& clip) {
  const auto pixel = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(viewport.min + point, viewport.min, viewport.max)));
  };
  const Rect area = clip.value_or(Rect{{0, 0}, viewport.Size()});
  const glm::ivec2 corner = pixel(area.min), size = glm::max(pixel(area.max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

// A long run goes in parts, so that a software driver fills one while it sets up the next.
void DrawQuads(int first, int count) {
  // 2500 quads go as 1024, 1024 and 452, with a flush before the second and third part.
  for (int done = 0; done < count; done += kQuadsAtOnce) {
    if (done > 0) glFlush();
    const int indices = std::min(count - done, kQuadsAtOnce) * static_cast<int>(kQuadIndices.size());
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, Offset((first + done) * sizeof kQuadIndices));
  }
}

Rect UvBounds(std::span<const Vertex> vertices) {
  // Starts from the first vertex, so the span must not be empty.
  Rect bounds{vertices[0].uv, vertices[0].uv};
  for (const Vertex& vertex : vertices)
    bounds = {glm::min(bounds.min, vertex.uv), glm::max(bounds.max, vertex.uv)};
  return bounds;
}

// How many screen pixels each of the texture's pixels spans along the quads' sides. A quad stretched or
// shrunk along one side only is a bar whose pixels repeat along it: neither a sharper copy nor mipmaps show
// on it, so its shorter stretch counts towards the most, and its longer towards the least.
TextureStore::Stretch StretchOf(std::span<const Vertex> vertices, Vec2 textureSize, Vec2 screenSize) {
  // These starting values ask for nothing: if no quad can be measured, neither a sharper copy nor
  // mipmaps are wanted.
  TextureStore::Stretch stretch{std::numeric_limits<float>::infinity(), 0};
  const auto side = [&](const Vertex& from, const Vertex& to) -> std::optional<float> {
    const float texels = glm::length((to.uv - from.uv) * textureSize);
    // Clip space is two units wide, hence the half when this is turned into pixels below.
    const Vec2 clip = Vec2(to.position) / to.position.w - Vec2(from.position) / from.position.w;
    // A side along which the texture does not move has no stretch, and dividing by it would give
    // infinity; the other side then stands for both.
    if (texels == 0) return std::nullopt;
    return glm::length(clip * screenSize / 2.f) / texels;
  };
  for (std::size_t at = 0; at < vertices.size(); at += 4) {
    const std::optional<float> across = side(vertices[at], vertices[at + 1]);
    const std::optional<float> up = side(vertices[at], vertices[at + 3]);
    if (!across && !up) continue;
    const float one = across.value_or(*up), other = up.value_or(*across);
    const float shorter = std::min(one, other), longer = std::max(one, other);
    // A quad stretched 3 times across and 1 time up raises the most to no more than 1 and lowers
    // the least to no less than 3.
    stretch = {std::min(stretch.least, longer), std::max(stretch.most, shorter)};
  }
  return stretch;
}

bool CoversWhatIsBehind(Shader shader, const TextureStore::Copy* texture, std::span<const Vertex> vertices) {
  // These two shaders can let the background through even where texture and tint are opaque.
  if (shader == Shader::Glitch || shader == Shader::Additive || (texture && !texture->opaque)) return false;
  return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color[3] == 255; });
}

}  // namespace

Renderer::Renderer() {
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The attribute pointers remember the buffer bound at the time, so this must come before them.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  // Source colours already contain their alpha, so they are added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::Draw(const DrawList& list, Vec2 corner, Pictures pictures) {
  const bool whole = pictures == Pictures::All;
  textures_.Refresh(list.ScreenSize(), whole);
  // Called for its effect alone: what earlier frames asked for must not count as asked by this
  // drawing.
  textures_.TakeSharperAsked();
  DrawAll(list, corner);
  // Drawing found a picture stretched further than its copy allows.
  if (whole && textures_.TakeSharperAsked()) {
    // Repeated once at most, so a shot cannot loop on ever sharper copies.
    textures_.Refresh(list.ScreenSize(), whole);
    DrawAll(list, corner);
  }
}

void Renderer::DrawAll(const DrawList& list, Vec2 corner) {
  const Rect viewport{corner, corner + list.ScreenSize()};
  Upload(list.Vertices());
  Clear(viewport, list.Background());
  const glm::ivec2 origin(corner), size(list.ScreenSize());
  glViewport(origin.x, origin.y, size.x, size.y);
  for (const DrawList::Batch& batch : list.Batches()) {
    Scissor(viewport, batch.clip);
    DrawBatch(list, batch);
  }
}

void Renderer::Clear(const Rect& viewport, Color background) {
  // glClear heeds the scissor but not the viewport, so the test must be off to blacken the whole
  // window, and on again to fill only the list's part.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  if (background == kBlack) return;
  Scissor(viewport, std::nullopt);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Upload(std::span<const Vertex> vertices) {
  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
  if (vertices.size() <= indexedVertices_) return;
  // Indices depend only on the number of quads, so they are kept and grown to a power of two: 1000
  // vertices make room for 1024, or 256 quads. Vertices must come in fours.
  indexedVertices_ = std::bit_ceil(vertices.size());
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexedVertices_; first += 4) {
    for (const GLuint index : kQuadIndices) indices.push_back(first + index);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
               GL_STATIC_DRAW);
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
  const auto vertices = list.Vertices().subspan(4 * batch.firstQuad, 4 * batch.quadCount);
  const auto& [texture, material, properties] = batch.paint;
  const Shader shader = material ? material->shader : Shader::Sprite;
  const TextureStore::Copy* copy = nullptr;
  if (texture) {
    const bool scrolled = material && material->textureOffset != Vec2(0);
    // A scrolled texture must wrap, as its coordinates leave the range from 0 to 1.
    copy = textures_.Bind(*texture, texture->repeat || scrolled,
                          StretchOf(vertices, texture->Size(), list.ScreenSize()));
    // A picture with no copy yet is left out of this frame rather than drawn wrongly.
    if (!copy) return;
  }
  programs_.Use(shader, texture != nullptr);
  // Needs the program chosen just above, since uniforms go to the current one.
  if (shader == Shader::Glitch) programs_.SetGlitch(material->properties, properties, UvBounds(vertices));
  // Without a graphics card, blending is much of a backdrop's cost.
  (CoversWhatIsBehind(shader, copy, vertices) ? glDisable : glEnable)(GL_BLEND);
  DrawQuads(batch.firstQuad, batch.quadCount);
}

Picture Renderer::ReadPixels(Vec2 size) const {
  Picture picture(static_cast<int>(size.x), static_cast<int>(size.y));
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // OpenGL gives the bottom row first, so rows are swapped about the middle; with an odd height
  // the middle one stays. Four bytes a pixel also fit the default row alignment at every width.
  const auto row = [&](int y) { return picture.rgba.begin() + std::ptrdiff_t{4} * picture.width * y; };
  for (int y = 0; y < picture.height / 2; ++y)
    std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace engine
