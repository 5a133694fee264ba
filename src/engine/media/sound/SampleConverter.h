#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Brings what a reader gives to the mixer's format, 16-bit stereo at 48 kHz, a quarter of a second of the
// source at a time. Where it resamples, what comes out depends on those quarters, so a decode that begins at
// one of them gives what a decode from the start gives there.
class SampleConverter {
 public:
  static constexpr int kRate = 48000;

  // Fills the buffer with the next interleaved samples, and answers how many; 0 at the end.
  using Reader = std::function<std::size_t(std::span<float>)>;

  SampleConverter(Reader read, int channels, int rate);

  // The source's frames that one step reads.
  static std::int64_t StepFrames(int rate) { return rate / 4; }
  // The frames that each step gives, but for the first, which gives less while the resampler fills.
  static std::int64_t FramesPerStep(int channels, int rate);

  // Converts one step, and answers how many samples it wrote. What does not fit in `into` comes next time.
  std::size_t Next(std::span<std::int16_t> into);
  bool HasEnded() const { return ended_; }

 private:
  Reader read_;
  std::vector<float> buffer_;
  std::vector<float> converted_;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_;
  bool ended_ = false;
};

}  // namespace engine
