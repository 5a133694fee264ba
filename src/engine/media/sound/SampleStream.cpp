#include "engine/media/sound/SampleStream.h"

#include <algorithm>
#include <limits>

#include "engine/media/sound/SampleConverter.h"

namespace engine {

SampleStream::SampleStream(Open open, int channels, int rate, std::int64_t frameCount, std::int64_t from)
    : open_(std::move(open)),
      channels_(channels),
      rate_(rate),
      frameCount_(frameCount),
      from_(from),
      framesPerStep_(SampleConverter::FramesPerStep(channels, rate)),
      ring_(std::make_unique_for_overwrite<std::int16_t[]>(2 * kCapacity)),
      step_(2 * kStepFrames) {
  Seek(from_ % frameCount_);
  while (written_.load(std::memory_order_relaxed) < Samples::kRate / 4) Fill();
  decoder_ = std::jthread([this](std::stop_token stop) { Decode(stop); });
}

SampleStream::~SampleStream() {
  decoder_.request_stop();
  // Room enough to wake the decoder, which then sees the stop.
  played_.store(std::numeric_limits<std::int64_t>::max() / 2);
  played_.notify_all();
}

void SampleStream::Played(std::int64_t played) {
  played_.store(played, std::memory_order_release);
  if (written_.load(std::memory_order_relaxed) + kStepFrames <= played + kCapacity) played_.notify_one();
}

void SampleStream::Await(std::int64_t played) const {
  for (std::int64_t written; (written = written_.load(std::memory_order_acquire)) <= played;)
    written_.wait(written, std::memory_order_acquire);
}

void SampleStream::Seek(std::int64_t frame) {
  // Without resampling, a frame of the source is one of ours. Resampled, a decode starts a step early, so
  // that the resampler has heard what comes before, and at the start of a step, as one from the start does.
  const bool resampled = rate_ != Samples::kRate;
  const std::int64_t step = resampled ? std::max<std::int64_t>(0, frame / framesPerStep_ - 1) : 0;
  converter_ = std::make_unique<SampleConverter>(
      open_(resampled ? step * SampleConverter::StepFrames(rate_) : frame), channels_, rate_);
  at_ = frame;
  skip_ = resampled ? frame - step * framesPerStep_ : 0;
}

void SampleStream::Fill() {
  std::int64_t written = written_.load(std::memory_order_relaxed);
  const std::int64_t played = played_.load(std::memory_order_acquire);
  // A decoder that has fallen far behind, as when the machine was asleep, starts again where the voice is.
  if (played - written > Samples::kRate) Seek((from_ + (written = played)) % frameCount_);
  if (at_ >= frameCount_) Seek(0);

  std::span<std::int16_t> got = std::span(step_).first(converter_->Next(step_));
  const auto dropped = std::min<std::int64_t>(std::ssize(got) / 2, skip_);
  got = got.subspan(2 * dropped);
  skip_ -= dropped;
  if (got.empty() && converter_->HasEnded()) {
    // What the source lacks at its end is silent.
    got = std::span(step_).first(2 * std::min(kStepFrames, frameCount_ - at_));
    std::ranges::fill(got, std::int16_t{0});
    skip_ = 0;
  }
  got = got.first(2 * std::min(std::ssize(got) / 2, frameCount_ - at_));
  at_ += std::ssize(got) / 2;

  // What the mixer has passed for want of it is of no use any more.
  for (std::int64_t frame = std::max<std::int64_t>(0, played - written); frame < std::ssize(got) / 2;
       ++frame) {
    std::copy_n(got.begin() + 2 * frame, 2, ring_.get() + 2 * ((written + frame) % kCapacity));
  }
  written_.store(written + std::ssize(got) / 2, std::memory_order_release);
  written_.notify_all();
}

void SampleStream::Decode(const std::stop_token& stop) {
  for (;;) {
    const std::int64_t played = played_.load(std::memory_order_acquire);
    if (stop.stop_requested()) return;
    if (written_.load(std::memory_order_relaxed) + kStepFrames <= played + kCapacity) {
      Fill();
    } else {
      played_.wait(played, std::memory_order_acquire);
    }
  }
}

}  // namespace engine
