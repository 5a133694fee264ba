#pragma once

#include "content/video/Cutouts.h"
#include "engine/motion/animator/AnimatorController.h"

namespace content {

// A run of shots, each a pile of cut-outs moved by keyframes.
class Film {
 public:
  // What the frame shows, about its centre, in pixels of the design.
  static constexpr engine::Vec2 kView{720, 1280};

  Film(const engine::Json& shots, Cutouts& cutouts);

  float Seconds() const { return seconds_; }
  engine::Picture Draw(float seconds, int width, int height) const;

 private:
  struct Layer {
    std::vector<Cutout> frames;
    float framesPerSecond = 8;
    std::vector<engine::AnimatorController::Curve> curves;
    std::vector<Layer> layers;
  };

  struct Shot {
    float start = 0;
    Layer root;
  };

  class Painter;

  static Layer ReadLayer(const engine::Json& json, Cutouts& cutouts);

  std::vector<Shot> shots_;
  float seconds_ = 0;
};

}  // namespace content
