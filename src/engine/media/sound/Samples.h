#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace engine {

class SampleConverter;

// A short sound as the mixer plays it, whole: 16-bit stereo at its rate. The beginning is decoded at once and
// the rest on a thread of its own, far faster than it plays. Long ones are streamed instead (SampleStream).
class Samples {
 public:
  static constexpr int kRate = 48000;

  // Fills the buffer with the next interleaved samples, and answers how many; 0 at the end.
  using Reader = std::function<std::size_t(std::span<float>)>;

  static std::int64_t FrameAt(double seconds) { return std::llround(seconds * kRate); }

  Samples(Reader read, int channels, int rate, double seconds);

  std::int64_t FrameCount() const { return frameCount_; }
  // The frames that can be played so far. Any thread may ask. What the source lacks at its end is silent.
  std::span<const std::int16_t> Ready() const {
    return {data_.get(), ready_.load(std::memory_order_acquire)};
  }
  // Until the frame can be played.
  void Await(std::int64_t frame) const;

 private:
  // False at the end.
  bool DecodeMore(SampleConverter& converter);
  void Finish();

  std::int64_t frameCount_;
  std::unique_ptr<std::int16_t[]> data_;
  std::atomic<std::size_t> ready_ = 0;
  std::jthread decoder_;
};

}  // namespace engine
