#include "engine/render/DrawList.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/Material.h"

namespace engine {
namespace {

std::uint8_t ToByte(float fraction) {
  return static_cast<std::uint8_t>(fraction > 0 ? std::min(fraction, 1.f) * 255 + 0.5f : 0);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  screenSize_ = screenSize;
  clip_.reset();
  Clear(kBlack);
}

void DrawList::Clear(Color color) {
  background_ = color;
  vertices_.clear();
  batches_.clear();
}

void DrawList::Add(const Paint& paint, const Mat4& toWorld, const Rect& area, const Rect& uv, Color color) {
  if (ToByte(color.a) == 0) return;
  if (const Corners corners = Project(toWorld, area); IsInView(corners)) Append(paint, corners, uv, color);
}

void DrawList::AddFullScreen(const Material& material) {
  Append({material.texture.get(), &material}, {{{-1, -1, 0, 1}, {1, -1, 0, 1}, {1, 1, 0, 1}, {-1, 1, 0, 1}}},
         {{0, 1}, {1, 0}}, kWhite);
}

Rect DrawList::ToPixels(const Mat4& toWorld, const Rect& area) const {
  return Bounds(Project(toWorld, area));
}

DrawList::Corners DrawList::Project(const Mat4& toWorld, const Rect& area) const {
  const glm::vec4 origin = view_ * toWorld[3], right = view_ * toWorld[0], up = view_ * toWorld[1];
  const auto at = [&](float x, float y) { return origin + right * x + up * y; };
  return {at(area.min.x, area.min.y), at(area.max.x, area.min.y), at(area.max.x, area.max.y),
          at(area.min.x, area.max.y)};
}

Rect DrawList::Bounds(const Corners& corners) const {
  const auto pixel = [this](glm::vec4 corner) {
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
    const Vec2 offset = material->textureOffset * Vec2(1, -1);
    uv = {uv.min + offset, uv.max + offset};
  }
  const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  if (bytes[3] == 0 || (paint.texture && paint.texture->IsEmpty())) return;

  if (batches_.empty() || batches_.back().paint != paint || batches_.back().clip != clip_) {
    batches_.push_back({paint, clip_, static_cast<int>(vertices_.size() / 4)});
  }
  ++batches_.back().quadCount;
  vertices_.push_back({corners[0], uv.min, bytes});
  vertices_.push_back({corners[1], {uv.max.x, uv.min.y}, bytes});
  vertices_.push_back({corners[2], uv.max, bytes});
  vertices_.push_back({corners[3], {uv.min.x, uv.max.y}, bytes});
}

}  // namespace engine
