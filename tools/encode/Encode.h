#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/media/Gif.h"

// Writes the moving pictures that the engine reads. The same input always gives the same bytes.
namespace encode {

struct Video {
  static constexpr int kSoundRate = 48000;

  int width = 0;  // Both even.
  int height = 0;
  int framesPerSecond = 24;
  int frameCount = 0;
  std::function<engine::Picture(int frame)> draw;
  std::span<const float> sound;  // Interleaved stereo, or empty.
};

// WebM, with VP8 and Vorbis.
std::string EncodeVideo(const Video& video);

// Each frame gets a palette of its own; alpha below one half is transparent.
std::string EncodeGif(const engine::Gif& gif);

}  // namespace encode
