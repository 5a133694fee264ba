#pragma once

namespace engine {

// How an animation spreads its way over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
};

// The share of the way after a share of the time: exactly 0 at 0 and 1 at 1. Back and elastic overshoot.
float Evaluate(Ease ease, float time);

}  // namespace engine
