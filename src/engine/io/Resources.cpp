/*
 * Finds and reads files under one root folder by relative name. Locate checks the name, normalises
 * it and tries the given extensions in their order, or any extension when none is given. The path
 * it returns is relative to the folder, which is the form Read takes. Read checks its path again,
 * since it can be called without Locate.
 */
#include "engine/io/Resources.h"

#include <algorithm>

#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The test goes by the steps of the name alone: "a/../b" is refused although it stays inside,
// "a..b" passes, and "songs/" fails because it names no file.
bool StaysInside(std::string_view name) {
  const fs::path path(name);
  return path.has_filename() && path.is_relative() && name.find('\0') == name.npos &&
         std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

std::optional<std::string> Resources::Locate(std::string_view name,
                                             std::span<const std::string_view> extensions) const {
  if (!StaysInside(name)) return std::nullopt;
  const std::string path = fs::path(name).lexically_normal().string();
  if (extensions.empty()) return HasFile(path) ? path : WithAnyExtension(path);
  for (const std::string_view extension : extensions) {
    // With ".json", "list" is tried as "list.json", but "list.json" as it stands.
    const std::string candidate = path.ends_with(extension) ? path : path + std::string(extension);
    if (HasFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::string Resources::Read(const std::string& path) const {
  if (!StaysInside(path)) throw Error("\"{}\" is not inside {}", path, folder_.string());
  return ReadFile(folder_ / path);
}

std::string Resources::Describe(std::string_view path) const {
  return (path.empty() ? folder_ : folder_ / path).string();
}

bool Resources::HasFile(const std::string& path) const {
  std::error_code ignored;
  return fs::is_regular_file(folder_ / path, ignored);
}

std::optional<std::string> Resources::WithAnyExtension(const std::string& path) const {
  const fs::path parent = fs::path(path).parent_path();
  std::optional<std::string> first;  // In name order, because a folder lists its files in any.
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / parent, ignored)) {
    const std::string candidate = (parent / entry.path().filename()).string();
    // The added dot keeps "song" from matching "songs.txt".
    if (candidate.starts_with(path + '.') && HasFile(candidate) && (!first || candidate < *first))
      first = candidate;
  }
  return first;
}

}  // namespace engine
