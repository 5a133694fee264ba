/*
 * Turns a reader's floats, in its own channels and rate, into 16-bit stereo at `kRate` by way of
 * an SDL audio stream. Each Next feeds in one step of input and drains what comes out, until the
 * reader gives nothing and the stream is flushed for its remainder.
 */
#include "engine/media/sound/SampleConverter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {

SampleConverter::SampleConverter(Reader read, int channels, int rate)
    : read_(std::move(read)),
      buffer_(static_cast<std::size_t>(channels * StepFrames(rate))),
      converted_(2 * kRate / 4),
      stream_(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, kRate),
              &SDL_FreeAudioStream) {
  if (!stream_) throw Error("the sound's format is not supported: {}", SDL_GetError());
}

std::int64_t SampleConverter::FramesPerStep(int channels, int rate) {
  if (rate == kRate) return StepFrames(rate);
  // The resampler's own arithmetic decides, so it is asked rather than worked out.
  const std::vector<float> silence(static_cast<std::size_t>(channels * StepFrames(rate)));
  // Needs no reader, as Next is not called on it.
  const SampleConverter probe({}, channels, rate);
  const auto put = [&] {
    SDL_AudioStreamPut(probe.stream_.get(), silence.data(), static_cast<int>(silence.size() * sizeof(float)));
    return SDL_AudioStreamAvailable(probe.stream_.get());
  };
  // The resampler holds some input back at first, so the second put shows the steady yield. A
  // difference of 3840 bytes is 480 frames of two floats.
  const int first = put();
  return (put() - first) / static_cast<int>(2 * sizeof(float));
}

std::size_t SampleConverter::Next(std::span<std::int16_t> into) {
  const std::size_t read = read_(buffer_);
  // A failed put ends the sound just as an empty read does.
  ended_ = read == 0 ||
           SDL_AudioStreamPut(stream_.get(), buffer_.data(), static_cast<int>(read * sizeof(float))) != 0;
  if (ended_) SDL_AudioStreamFlush(stream_.get());
  std::size_t count = 0;
  while (count < into.size()) {
    const std::span<float> chunk =
        std::span(converted_).first(std::min(converted_.size(), into.size() - count));
    const int bytes = SDL_AudioStreamGet(stream_.get(), chunk.data(), static_cast<int>(chunk.size_bytes()));
    // The stream is drained for now; if `into` fills up first, the rest stays there for the next
    // call.
    if (bytes <= 0) break;
    // Rounded, and on the scale that the mixer divides by, so that a sample comes back within half a step.
    for (const float sample : chunk.first(bytes / sizeof(float))) {
      // 0.5 becomes 16384, while 1.0 would be 32768 and is held at 32767.
      into[count++] = static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768), -32768L, 32767L));
    }
  }
  return count;
}

}  // namespace engine
