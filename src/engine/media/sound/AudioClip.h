#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/Asset.h"

namespace engine {

class AssetSource;
class Samples;

// A sound. It stays encoded until a sound device is about to play it.
class AudioClip : public Asset {
 public:
  static constexpr double kMaxSeconds = 20 * 60;
  static constexpr std::string_view kExtensions[] = {".ogg", ".wav", ".mp3"};
  static Ref<AudioClip> Decode(AssetSource& source, const std::string& path);

  static Ref<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int rate);

  // In seconds.
  double Length() const { return length_; }
  // Shared by all who play it at one time. Null once it has been unloaded.
  std::shared_ptr<Samples> Decoded();

 private:
  using Reader = std::function<std::size_t(std::span<float>)>;

  // Throws when the format is absurd.
  static Ref<AudioClip> Make(std::function<Reader()> open, int channels, int rate, double frames);
  void OnUnload() override { open_ = nullptr; }

  std::function<Reader()> open_;
  int channels_ = 0;
  int rate_ = 0;
  double length_ = 0;
  std::weak_ptr<Samples> decoded_;
};

}  // namespace engine
