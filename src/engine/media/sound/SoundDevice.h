#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Clock;
class Mixer;

// The machine's sound output, for as long as this lives. When there is none, it says so in the log.
class SoundDevice {
 public:
  // Connects the world's Sound to it. `clock` is the world's.
  explicit SoundDevice(const Clock& clock);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

 private:
  const Clock& clock_;
  std::shared_ptr<Mixer> mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace engine
