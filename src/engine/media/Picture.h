#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Picture {
  static constexpr int kMaxSide = 8192;

  Picture() = default;
  Picture(int width, int height) : width(width), height(height), rgba(std::size_t{4} * width * height) {}

  Color At(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

// These take PNG and JPEG, work on any thread, and throw when the picture is damaged or absurdly large.
PictureSize ReadPictureSize(std::string_view bytes);
Picture DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);

// A file's picture as a renderer keeps it: alpha premultiplied, shrunk to `size` (no larger than it is), and
// whether every pixel is opaque. The file's own pixels are held only once on the way.
struct ShrunkPicture {
  Picture picture;
  bool opaque = false;
};
ShrunkPicture DecodeShrunk(std::string_view bytes, PictureSize size);

// Shrinks a picture to `size`, no larger than it is, averaging every pixel that falls into another. Its
// alpha should be premultiplied, or clear pixels would lend their colour to their neighbours.
Picture ShrinkPicture(const Picture& picture, PictureSize size);
// Answers whether every pixel is opaque.
bool PremultiplyAlpha(std::span<std::uint8_t> rgba);

}  // namespace engine
