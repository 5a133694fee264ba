/*
 * Turns rectangles in the world into clip-space quads and gathers them into batches. Add projects
 * a rectangle and drops it if it cannot show; Append tints it, finds its batch through JoinedBatch
 * and stores it in order of arrival. The first read through Vertices or Batches runs PutInOrder,
 * which regroups the vertices if some quad joined an earlier batch. View and clip are standing
 * state, so they must be set before the quads they apply to.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/Material.h"

namespace engine {
namespace {

// How far back a quad looks for a batch to join; a frame of the menus has fewer batches.
constexpr int kLookBack = 48;

std::uint8_t ToByte(float fraction) {
  // NaN fails the comparison and becomes 0. Adding a half rounds to the nearest: 0.5 gives 128.
  return static_cast<std::uint8_t>(fraction > 0 ? std::min(fraction, 1.f) * 255 + 0.5f : 0);
}

bool Overlap(const Rect& one, const Rect& other) {
  // Rectangles that merely share an edge do not overlap, so tiles laid side by side can still be
  // batched.
  const Vec2 shared = glm::min(one.max, other.max) - glm::max(one.min, other.min);
  return shared.x > 0 && shared.y > 0;
}

// Whose quads read where they lie, so that one batch of them differs from two.
bool ReadsItsArea(const Paint& paint) { return paint.material && paint.material->shader == Shader::Glitch; }

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  screenSize_ = screenSize;
  clip_.reset();
  Clear(kBlack);
}

// What the colour would hide is discarded instead of drawn. View and clip stay as they are.
void DrawList::Clear(Color color) {
  background_ = color;
  vertices_.clear();
  quads_.clear();
  chains_.clear();
  batches_.clear();
  inOrder_ = true;
  joinedEarlier_ = false;
}

void DrawList::Add(const Paint& paint, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color) {
  if (ToByte(color.a) == 0) return;
  if (const Corners corners = Project(toWorld, area); IsInView(corners)) Append(paint, corners, uv, color);
}

void DrawList::AddFullScreen(const Material& material) {
  // The corners are in clip space already. The bottom left takes v = 1, as v runs down from the
  // top of a picture.
  Append({material.texture.get(), &material}, {{{-1, -1, 0, 1}, {1, -1, 0, 1}, {1, 1, 0, 1}, {-1, 1, 0, 1}}},
         {{0, 1}, {1, 0}}, kWhite);
}

Rect DrawList::ToPixels(const Mat4& toWorld, const Rect& area) const {
  return Bounds(Project(toWorld, area));
}

DrawList::Corners DrawList::Project(const Mat4& toWorld, const Rect& area) const {
  // The area has no depth, so the z column of the matrix is not needed, and three products serve
  // all four corners.
  const glm::vec4 origin = view_ * toWorld[3], right = view_ * toWorld[0], up = view_ * toWorld[1];
  const auto at = [&](float x, float y) { return origin + right * x + up * y; };
  return {at(area.min.x, area.min.y), at(area.max.x, area.min.y), at(area.max.x, area.max.y),
          at(area.min.x, area.max.y)};
}

Rect DrawList::Bounds(const Corners& corners) const {
  const auto pixel = [this](glm::vec4 corner) {
    // The floor under w avoids a division by zero, and a change of sign for corners behind the
    // eye.
    return (Vec2(corner) / std::max(corner.w, 1e-4f) + 1.f) * 0.5f * screenSize_;
  };
  Rect bounds{pixel(corners[0]), pixel(corners[0])};
  for (const glm::vec4& corner : std::span(corners).subspan(1)) {
    const Vec2 point = pixel(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool DrawList::IsInView(const Corners& corners) const {
  // Clip z runs from -w to w, so this drops a quad only when all its corners lie before the near
  // plane.
  if (std::ranges::all_of(corners, [](glm::vec4 corner) { return corner.z < -corner.w; })) return false;
  const Rect bounds = Bounds(corners);
  const Rect view = clip_.value_or(Rect{{0, 0}, screenSize_});
  const Vec2 shared = glm::min(bounds.max, view.max) - glm::max(bounds.min, view.min);
  return shared.x > 0 && shared.y > 0;
}

void DrawList::Append(const Paint& paint, const Corners& corners, Rect uv, Color color) {
  if (const Material* material = paint.material) {
    if (!material->IsLoaded()) return;
    color = color * material->color;
    // The y offset is turned round because v runs downwards: (0.1, 0.2) moves uv by (0.1, -0.2).
    const Vec2 offset = material->textureOffset * Vec2(1, -1);
    uv = {uv.min + offset, uv.max + offset};
  }
  const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  // Alpha is tested again, since the material's colour may have brought it down to 0.
  if (bytes[3] == 0 || (paint.texture && paint.texture->IsEmpty())) return;

  // A quad that reaches behind the eye covers what it will.
  const bool behind = std::ranges::any_of(corners, [](glm::vec4 corner) { return corner.w <= 1e-4f; });
  // The huge rectangle overlaps whatever else is drawn, so no later quad can slip beneath this one
  // into an earlier batch.
  const Rect pixels = behind ? Rect{Vec2(-1e9f), Vec2(1e9f)} : Bounds(corners);
  int batch = JoinedBatch(paint, pixels);
  if (batch < 0) {
    batch = static_cast<int>(batches_.size());
    batches_.push_back({paint, clip_, 0, 0, pixels});
    chains_.emplace_back();
  }
  Batch& joined = batches_[batch];
  joined.pixels = {glm::min(joined.pixels.min, pixels.min), glm::max(joined.pixels.max, pixels.max)};
  ++joined.quadCount;
  // Once a quad joins any batch but the last, order of arrival is no longer batch order. This
  // holds until Clear.
  joinedEarlier_ |= batch + 1 != std::ssize(batches_);
  inOrder_ = false;
  const int quad = static_cast<int>(quads_.size());
  // Quads are linked by index, as pointers would not survive the growth of the vector.
  quads_.push_back({batch, -1, pixels});
  Chain& chain = chains_[batch];
  (chain.last < 0 ? chain.first : quads_[chain.last].next) = quad;
  chain.last = quad;
  vertices_.push_back({corners[0], uv.min, bytes});
  vertices_.push_back({corners[1], {uv.max.x, uv.min.y}, bytes});
  vertices_.push_back({corners[2], uv.max, bytes});
  vertices_.push_back({corners[3], {uv.min.x, uv.max.y}, bytes});
}

int DrawList::JoinedBatch(const Paint& paint, const Rect& pixels) const {
  const int last = static_cast<int>(batches_.size()) - 1;
  // A paint that reads its area may join only the very last batch; the others look back over
  // kLookBack batches.
  const int end = ReadsItsArea(paint) ? last - 1 : last - kLookBack;
  for (int at = last; at >= 0 && at > end; --at) {
    const Batch& batch = batches_[at];
    // The match comes before the overlap test: quads within a batch keep their order, so covering
    // one of them does no harm. With batches A and B, a new A quad joins A unless it overlaps a
    // quad of B.
    if (batch.paint == paint && batch.clip == clip_) return at;
    // The batch's bounds are a cheap first test; they may include gaps, so its quads decide.
    if (Overlap(batch.pixels, pixels) && Overlaps(chains_[at], pixels)) return -1;
  }
  return -1;
}

bool DrawList::Overlaps(const Chain& chain, const Rect& pixels) const {
  for (int quad = chain.first; quad >= 0; quad = quads_[quad].next) {
    if (Overlap(quads_[quad].pixels, pixels)) return true;
  }
  return false;
}

void DrawList::PutInOrder() const {
  if (inOrder_) return;
  inOrder_ = true;
  int first = 0;
  for (Batch& batch : batches_) {
    // Counts of 2, 1 and 3 give first quads 0, 2 and 3.
    batch.firstQuad = first;
    first += batch.quadCount;
  }
  if (!joinedEarlier_) return;
  placed_.assign(batches_.size(), 0);
  ordered_.resize(vertices_.size());
  for (std::size_t quad = 0; quad < quads_.size(); ++quad) {
    const int batch = quads_[quad].batch;
    // Quads of batches 0, 1, 0 go to places 0, 2, 1, so those of one batch keep their order.
    const int at = batches_[batch].firstQuad + placed_[batch]++;
    std::copy_n(vertices_.begin() + 4 * quad, 4, ordered_.begin() + 4 * at);
  }
}

std::span<const DrawList::Vertex> DrawList::Vertices() const {
  PutInOrder();
  return joinedEarlier_ ? std::span<const Vertex>(ordered_) : std::span<const Vertex>(vertices_);
}

std::span<const DrawList::Batch> DrawList::Batches() const {
  PutInOrder();
  return batches_;
}

}  // namespace engine
