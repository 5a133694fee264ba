/*
 * Collects trimmed sprites, then lays them out and writes them as one PNG with a JSON list. Add
 * notes each picture's full size and the offset of what is left, in design pixels, so that
 * trimming loses no position. Nothing is placed until Write, which needs all sizes at once to
 * arrange them, copies each piece with its rim and adds its rect.
 */
#include "content/art/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>
#include <numeric>

#include "engine/core/Error.h"

namespace content {
namespace {

using namespace engine;
using glm::ivec2;

// Each sprite's edge pixels are repeated this far, so that neither stretching nor shrinking reaches a
// neighbour.
constexpr int kRim = 4;
constexpr int kLargestSide = 4096;

// `end` is exclusive, so end - min is the size.
struct Box {
  ivec2 min;
  ivec2 end;
};

// What is not transparent, and one pixel around it.
Box Painted(const Picture& picture) {
  const ivec2 size(picture.width, picture.height);
  Box box{size, ivec2(0)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (picture.rgba[4 * (y * size.x + x) + 3] == 0) continue;
      // One painted pixel at (5, 5) gives min (4, 4) and end (7, 7).
      box = {glm::min(box.min, ivec2(x, y) - 1), glm::max(box.end, ivec2(x, y) + 2)};
    }
  }
  // With nothing painted, end is still 0, and one pixel is kept so that the piece has a size.
  // Otherwise the margin is cut off at the picture's edges.
  return box.end.x == 0 ? Box{ivec2(0), ivec2(1)} : Box{glm::max(box.min, 0), glm::min(box.end, size)};
}

// Fills `area` of one picture from the other, which lies at `at` and whose edges go on for ever.
void Copy(const Picture& from, ivec2 at, Picture& to, Box area) {
  for (int y = area.min.y; y < area.end.y; ++y) {
    for (int x = area.min.x; x < area.end.x; ++x) {
      // Outside the source the nearest edge pixel is taken, which is what fills the rim in Write.
      const ivec2 source = glm::clamp(ivec2(x, y) - at, ivec2(0), ivec2(from.width - 1, from.height - 1));
      std::copy_n(&from.rgba[4 * (source.y * from.width + source.x)], 4, &to.rgba[4 * (y * to.width + x)]);
    }
  }
}

// Shelves, tallest first, in a roughly square sheet. Answers its size.
ivec2 Arrange(const std::vector<ivec2>& sizes, std::vector<ivec2>& corners) {
  double area = 0;
  for (const ivec2 size : sizes) area += size.x * size.y;
  // At least as wide as the widest sprite, which would fit on no shelf otherwise. Sizes 50 x 40,
  // 40 x 30 and 30 x 20 cover 3800 pixels, so the width is 70: they land at (0, 0), (0, 40) and
  // (40, 40).
  const int width = std::max(std::ranges::max(sizes, {}, [](ivec2 size) { return size.x; }).x,
                             std::min(kLargestSide, static_cast<int>(std::sqrt(area) * 1.15)));
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].y; });

  corners.resize(sizes.size());
  ivec2 pen(0), extent(0);
  for (const std::size_t index : order) {
    // A new shelf starts below all that is placed so far; as the tallest come first, its first
    // sprite sets its height.
    if (pen.x + sizes[index].x > width) pen = {0, extent.y};
    corners[index] = pen;
    extent = glm::max(extent, pen + sizes[index]);
    pen.x += sizes[index].x;
  }
  return extent;
}

}  // namespace

void SheetPacker::Add(std::string name, const Picture& picture, Json settings) {
  const Box box = settings.Find("border") ? Box{ivec2(0), {picture.width, picture.height}} : Painted(picture);
  Picture trimmed(box.end.x - box.min.x, box.end.y - box.min.y);
  Copy(picture, -box.min, trimmed, {ivec2(0), box.end - box.min});

  const auto design = [this](int x, int y) { return Json::Array{x / density_, y / density_}; };
  settings.Set("name", std::move(name));
  settings.Set("size", design(picture.width, picture.height));
  // Measured from the lower left corner: a picture 30 pixels high whose box ends at 24 has, at
  // density 1.5, a y offset of 4.
  settings.Set("offset", design(box.min.x, picture.height - box.end.y));
  pieces_.push_back({std::move(trimmed), std::move(settings)});
}

void SheetPacker::Write(Job& job, const Path& stem) const {
  if (pieces_.empty()) throw Error("the sheet {} has no sprite", stem.string());
  std::vector<ivec2> sizes, corners;
  for (const Piece& piece : pieces_)
    sizes.push_back(ivec2(piece.picture.width, piece.picture.height) + 2 * kRim);
  const ivec2 extent = Arrange(sizes, corners);
  if (std::max(extent.x, extent.y) > kLargestSide) {
    throw Error("the sheet {} would be {} x {} pixels; lower its density", stem.string(), extent.x, extent.y);
  }

  Picture sheet(extent.x, extent.y);
  Json sprites;
  for (std::size_t index = 0; const auto& [picture, entry] : pieces_) {
    const ivec2 corner = corners[index], at = corner + kRim;
    // The area includes the rim, while the picture lies kRim further in. The rect below leaves the
    // rim out.
    Copy(picture, at, sheet, {corner, corner + sizes[index++]});
    Json placed = entry;
    placed.Set("rect", Json::Array{at.x, at.y, picture.width, picture.height});
    sprites.Push(std::move(placed));
  }
  Json list = settings_;
  list.Set("density", density_);
  list.Set("sprites", std::move(sprites));
  job.Write(stem.string() + ".png", EncodePng(sheet));
  job.WriteJson(stem.string() + ".sheet.json", list);
}

}  // namespace content
