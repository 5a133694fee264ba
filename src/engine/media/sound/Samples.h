#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace engine {

// A sound as the mixer plays it: 16-bit stereo at its rate. The beginning is decoded at once and the rest on
// a thread of its own, far faster than it plays, so a long track never stalls a frame.
class Samples {
 public:
  static constexpr int kRate = 48000;

  // Fills the buffer with the next interleaved samples, and answers how many; 0 at the end.
  using Reader = std::function<std::size_t(std::span<float>)>;

  Samples(Reader read, int channels, int rate, double seconds);

  std::int64_t FrameCount() const { return frameCount_; }
  // The frames that can be played so far. Any thread may ask.
  std::span<const std::int16_t> Ready() const {
    return {data_.get(), ready_.load(std::memory_order_acquire)};
  }

 private:
  class Converter;

  // False at the end.
  bool DecodeMore(Converter& converter);

  std::int64_t frameCount_;
  std::unique_ptr<std::int16_t[]> data_;
  std::atomic<std::size_t> ready_ = 0;
  std::jthread decoder_;
};

}  // namespace engine
