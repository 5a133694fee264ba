#pragma once

#include <string_view>

#include "engine/io/Asset.h"

namespace engine {

class AssetSource;

// A video file, kept encoded. One that is damaged still loads, with a length of 0, so that the stage that
// names it is not lost with it.
class VideoClip : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".webm", ".mp4", ".mkv"};
  static Ref<VideoClip> Decode(AssetSource& source, const std::string& path);

  double Length() const { return length_; }
  // Null when it cannot be played.
  const std::shared_ptr<const std::string>& Bytes() const { return bytes_; }

 private:
  void OnUnload() override { bytes_ = nullptr; }

  std::shared_ptr<const std::string> bytes_;
  double length_ = 0;
};

}  // namespace engine
