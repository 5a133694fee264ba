#pragma once

#include <filesystem>

#include "engine/io/AssetSource.h"

namespace engine {

// The built-in assets: the files under one folder, asked for by relative path with or without extension.
// A name that would lead out of the folder finds nothing.
class Resources : public AssetSource {
 public:
  explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Locate(std::string_view name,
                                    std::span<const std::string_view> extensions) const override;
  std::string Read(const std::string& path) const override;
  std::string Describe(std::string_view path) const override;

 private:
  bool HasFile(const std::string& path) const;
  std::optional<std::string> WithAnyExtension(const std::string& path) const;

  std::filesystem::path folder_;
};

}  // namespace engine
