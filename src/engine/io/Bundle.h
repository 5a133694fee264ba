#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/io/AssetSource.h"
#include "engine/io/Files.h"

struct zip;

namespace engine {

// A ZIP file of assets. An asset is found by its path or its file name, with or without extension, in any
// letter case. Entries are read into memory and never unpacked to disk.
class Bundle : public AssetSource {
 public:
  // Throws when the file is missing or damaged. Reading an entry larger than `entry_limit` will throw too.
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& path,
                                      std::size_t entry_limit = kMaxFileBytes);

  // The paths of its files, sorted.
  std::vector<std::string> Names() const;
  // Whether it has an asset of that name, of any kind.
  bool Contains(std::string_view name) const { return Locate(name, {}).has_value(); }

  // Empties every asset that was loaded from it. Later look-ups find nothing.
  void Close();
  bool IsOpen() const { return archive_ != nullptr; }

  std::optional<std::string> Locate(std::string_view name,
                                    std::span<const std::string_view> extensions) const override;
  std::string Read(const std::string& path) const override;
  std::string Describe(std::string_view path) const override;

 private:
  // Where a file is in the archive, and its path in lower case.
  struct Entry {
    std::uint64_t index;
    std::string lower_path;
  };

  Bundle(const std::filesystem::path& path, std::size_t entry_limit);

  std::string file_;
  std::size_t entry_limit_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
