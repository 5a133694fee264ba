#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The most that one file or bundle entry may take in memory.
inline constexpr std::size_t kMaxFileBytes = 256 << 20;

// Each of these throws an Error that names the file.

// The whole file. One that is larger than `limit` is refused.
std::string ReadFile(const std::filesystem::path& path, std::size_t limit = kMaxFileBytes);

// Hands the file to `consume` piece by piece, for files of any size.
void StreamFile(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume);

// Writes the file and any missing folders. Whenever the process or the machine stops, the file holds its old
// content or the new, whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
