#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One file to pack. Sounds and pictures are compressed already, and open faster when not deflated.
struct BundleEntry {
  std::string path;
  std::string bytes;
  bool deflate = true;
};

// Replaces the file with a bundle, creating its folders. The same entries always give the same bytes.
void WriteBundle(const std::filesystem::path& path, const std::vector<BundleEntry>& entries);

}  // namespace engine
