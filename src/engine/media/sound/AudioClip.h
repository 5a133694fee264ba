#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"

namespace engine {

class AssetSource;
class Samples;
class SampleStream;

// A sound. It stays encoded until a sound device is about to play it. A short one is then decoded whole, and
// a long one, such as a song's track, as it plays.
class AudioClip : public Asset {
 public:
  static constexpr double kMaxSeconds = 20 * 60;
  static constexpr double kLongestWhole = 10;
  static constexpr std::string_view kExtensions[] = {".ogg", ".wav", ".mp3"};
  static Ref<AudioClip> Decode(AssetSource& source, const std::string& path);

  static Ref<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int rate);

  // In seconds.
  double Length() const { return length_; }
  bool IsStreamed() const { return length_ > kLongestWhole; }
  // All of it, shared by all who play it at one time. Null once it has been unloaded.
  std::shared_ptr<Samples> Decoded();
  // What one voice plays from that time on. Null once it has been unloaded.
  std::shared_ptr<SampleStream> Stream(double fromSeconds);

 private:
  using Reader = std::function<std::size_t(std::span<float>)>;
  // Reads from one of the source's frames on.
  using Open = std::function<Reader(std::int64_t)>;

  // Throws when the format is absurd.
  static Ref<AudioClip> Make(Open open, int channels, int rate, double frames);
  void OnUnload() override { open_ = nullptr; }

  Open open_;
  int channels_ = 0;
  int rate_ = 0;
  double length_ = 0;
  std::weak_ptr<Samples> decoded_;
};

}  // namespace engine
