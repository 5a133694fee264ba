/*
 * Decodes a sound into one buffer of fixed size, the first step on the caller's thread and the
 * rest on decoder_. ready_ counts the finished samples and only grows; its release store publishes
 * them to readers, who load it with acquire.
 */
#include "engine/media/sound/Samples.h"

#include <algorithm>

#include "engine/media/sound/SampleConverter.h"

namespace engine {

Samples::Samples(Reader read, int channels, int rate, double seconds)
    : frameCount_(FrameAt(seconds)), data_(std::make_unique_for_overwrite<std::int16_t[]>(2 * frameCount_)) {
  SampleConverter converter(std::move(read), channels, rate);
  if (!DecodeMore(converter)) {
    Finish();
    return;
  }
  decoder_ = std::jthread([this, converter = std::move(converter)](std::stop_token stop) mutable {
    while (!stop.stop_requested() && DecodeMore(converter)) {
    }
    Finish();
  });
}

void Samples::Await(std::int64_t frame) const {
  // `frame` must be below FrameCount(), as ready_ stops at two samples a frame: frame 10 waits
  // until ready_ exceeds 20.
  for (std::size_t ready;
       (ready = ready_.load(std::memory_order_acquire)) <= 2 * static_cast<std::size_t>(frame);)
    ready_.wait(ready, std::memory_order_acquire);
}

bool Samples::DecodeMore(SampleConverter& converter) {
  const std::span rest = std::span(data_.get(), 2 * frameCount_).subspan(ready_);
  const std::size_t count = converter.Next(rest);
  ready_.fetch_add(count, std::memory_order_release);
  ready_.notify_all();
  return count < rest.size() && !converter.HasEnded();
}

void Samples::Finish() {
  const std::size_t ready = ready_.load(std::memory_order_relaxed);
  // The buffer was allocated uninitialised, so the rest is silenced before it is published.
  std::fill(data_.get() + ready, data_.get() + 2 * frameCount_, std::int16_t{0});
  ready_.store(2 * frameCount_, std::memory_order_release);
  ready_.notify_all();
}

}  // namespace engine
