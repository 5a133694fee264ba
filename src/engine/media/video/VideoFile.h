#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/Picture.h"

namespace engine {

// Reads a WebM, Matroska or MP4 file that lies in memory. Every step throws when it is damaged.
class VideoFile {
 public:
  struct Sound {
    std::vector<float> samples;  // Interleaved.
    int channels = 0;
    int rate = 0;
  };

  static constexpr int kMaxSide = 4096;
  static constexpr double kMaxSeconds = 600;

  explicit VideoFile(std::shared_ptr<const std::string> bytes);
  ~VideoFile();

  double Length() const;
  PictureSize Size() const;

  // Decodes up to the frame that shows at this time, and says whether that is another than before.
  bool Seek(double seconds);
  Picture Frame();

  // The whole sound track, in one or two channels; empty when there is none.
  Sound ReadSound();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
