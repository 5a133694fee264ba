#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Digests as raw bytes. A file is read piece by piece, and one that cannot be read throws.
std::string Md5(std::string_view bytes);
std::string Md5OfFile(const std::filesystem::path& path);
std::string Sha256(std::string_view bytes);
std::string Sha256OfFile(const std::filesystem::path& path);

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace engine
