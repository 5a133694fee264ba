#include "engine/media/sound/Samples.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

// Brings what a reader gives to the mixer's format.
class Samples::Converter {
 public:
  Converter(Reader read, int channels, int rate)
      : read_(std::move(read)),
        buffer_(static_cast<std::size_t>(channels) * (rate / 4)),
        converted_(2 * kRate / 4),
        stream_(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, kRate),
                &SDL_FreeAudioStream) {
    if (!stream_) throw Error("the sound's format is not supported: {}", SDL_GetError());
  }

  // Converts about a quarter of a second, and answers how many samples it wrote.
  std::size_t Next(std::span<std::int16_t> into) {
    const std::size_t read = read_(buffer_);
    ended_ = read == 0 ||
             SDL_AudioStreamPut(stream_.get(), buffer_.data(), static_cast<int>(read * sizeof(float))) != 0;
    if (ended_) SDL_AudioStreamFlush(stream_.get());
    std::size_t count = 0;
    while (count < into.size()) {
      const std::span<float> chunk =
          std::span(converted_).first(std::min(converted_.size(), into.size() - count));
      const int bytes = SDL_AudioStreamGet(stream_.get(), chunk.data(), static_cast<int>(chunk.size_bytes()));
      if (bytes <= 0) break;
      // Rounded, and on the scale that the mixer divides by, so that a sample comes back within half a step.
      for (const float sample : chunk.first(bytes / sizeof(float))) {
        into[count++] = static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768), -32768L, 32767L));
      }
    }
    return count;
  }

  bool HasEnded() const { return ended_; }

 private:
  Reader read_;
  std::vector<float> buffer_;
  std::vector<float> converted_;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream_;
  bool ended_ = false;
};

Samples::Samples(Reader read, int channels, int rate, double seconds)
    : frameCount_(std::llround(seconds * kRate)),
      data_(std::make_unique_for_overwrite<std::int16_t[]>(2 * frameCount_)) {
  Converter converter(std::move(read), channels, rate);
  if (!DecodeMore(converter)) return;
  decoder_ = std::jthread([this, converter = std::move(converter)](std::stop_token stop) mutable {
    while (!stop.stop_requested() && DecodeMore(converter)) {
    }
  });
}

bool Samples::DecodeMore(Converter& converter) {
  const std::span rest = std::span(data_.get(), 2 * frameCount_).subspan(ready_);
  const std::size_t count = converter.Next(rest);
  ready_.fetch_add(count, std::memory_order_release);
  return count < rest.size() && !converter.HasEnded();
}

}  // namespace engine
