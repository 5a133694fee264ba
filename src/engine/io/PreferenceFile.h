#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Preferences.h"

namespace engine {

// The disk side of Preferences: one SQLite table, and the copy of it that each good start leaves.
class PreferenceFile {
 public:
  using Rows = std::vector<std::pair<std::string, Preferences::Value>>;

  struct Contents {
    Rows rows;
    bool fromCopy = false;  // If so, the store itself holds none of the rows yet.
  };

  struct Change {
    std::string_view key;
    const Preferences::Value* value;  // Null deletes the key.
  };

  explicit PreferenceFile(std::filesystem::path folder);
  ~PreferenceFile();

  // Throws Error when a file cannot be read for another reason than damage.
  Contents Load();
  // Writes all of the changes, or none of them and throws Error.
  void Commit(std::span<const Change> changes);

 private:
  class Database;

  void LeaveCopy();
  Rows ReadCopy() const;
  void Open();

  std::filesystem::path store_;
  std::filesystem::path copy_;
  std::unique_ptr<Database> database_;
  bool damaged_ = false;
};

}  // namespace engine
