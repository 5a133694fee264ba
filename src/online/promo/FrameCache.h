#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/media/Gif.h"

// The frames of an animation kept as PNG files, with their delays in an XML file, so that each GIF is
// decoded once per device. A cache name N lies in the folder N + "_textures": "0.png", "1.png" and so on,
// and N + ".xml" with the delays.
namespace frame_cache {

std::filesystem::path FolderOf(const std::filesystem::path& parent, const std::string& name);

// Writes the whole cache under a temporary name first, so that a cache that is there is complete. Throws
// when it cannot. Any thread may call these.
void Write(const std::filesystem::path& parent, const std::string& name, const engine::Gif& gif);

// The frames with their delays, and the size and loop count when the cache holds them. Throws when a
// frame, a delay or the delay file is missing or damaged.
struct Read {
  engine::Gif gif;
  bool hasSize = false;
};
Read Load(const std::filesystem::path& parent, const std::string& name);

}  // namespace frame_cache
