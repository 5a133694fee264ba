#pragma once

#include <string_view>
#include <vector>

#include "engine/media/Picture.h"

namespace engine {

// An animated GIF, every frame a whole picture as it is to be shown.
struct Gif {
  struct Frame {
    Picture picture;
    float seconds = 0;
  };

  int width = 0;
  int height = 0;
  int loopCount = 1;  // 0 for without end.
  std::vector<Frame> frames;
};

// Works on any thread. Throws when the bytes are damaged, or would take an absurd amount of memory.
Gif DecodeGif(std::string_view bytes);

}  // namespace engine
