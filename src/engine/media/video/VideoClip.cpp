/*
 * Reads a video's bytes and opens them once to learn the length, logging an Error instead of
 * passing it on.
 */
#include "engine/media/video/VideoClip.h"

#include "engine/core/Log.h"
#include "engine/io/AssetSource.h"
#include "engine/media/video/VideoFile.h"

namespace engine {

Ref<VideoClip> VideoClip::Decode(AssetSource& source, const std::string& path) {
  auto clip = std::make_shared<VideoClip>();
  try {
    const auto bytes = std::make_shared<const std::string>(source.Read(path));
    clip->length_ = VideoFile(bytes).Length();
    // Set last, so that a failure above leaves Bytes() null.
    clip->bytes_ = bytes;
  } catch (const Error& failure) {
    log::Error("{}: {}", source.Describe(path), failure.what());
  }
  return clip;
}

}  // namespace engine
