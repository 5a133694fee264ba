#pragma once

#include <string_view>

namespace BrelvanTools {

// The names of what the promotion folder keeps of an app: its package id followed by one of these.
struct PromoFiles {
  static constexpr char kIcon[] = "_icon_.bytes";
  static constexpr char kGif[] = "_gif_.bytes";
  static constexpr char kBanner[] = "_banner_.bytes";
  // The animation view's frame cache, a folder that is written under its draft name first.
  static constexpr char kFrames[] = "_textures";
  static constexpr char kFramesDraft[] = "_textures.part";

  // Whether every name above, and each picture's name while it downloads, fits in a file name for this
  // id.
  static bool Fit(std::string_view packageId);
};

}  // namespace BrelvanTools
