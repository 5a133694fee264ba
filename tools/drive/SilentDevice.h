#pragma once

#include <memory>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {
class Mixer;
}

namespace drive {

// Stands in for a sound device on the virtual clock. It hands the world's mixer a buffer each time that a
// device with buffers of 1024 samples would ask for one, so that sounds are decoded and mixed as in the game,
// and nothing is heard.
class SilentDevice {
 public:
  static constexpr int kBufferFrames = 1024;

  // Connects the world's Sound to it. `clock` is the world's.
  explicit SilentDevice(const engine::Clock& clock);

  // Mixes every buffer that a device would have asked for by now.
  void CatchUp();

 private:
  const engine::Clock& clock_;
  std::shared_ptr<engine::Mixer> mixer_;
  std::vector<float> buffer_;
  double origin_;
  // Counted from the first, so that rounding does not add up over a long run.
  long long buffers_ = 0;
};

}  // namespace drive
