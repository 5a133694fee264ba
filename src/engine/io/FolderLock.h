#pragma once

#include <filesystem>

namespace engine {

// Keeps a second copy of the game out of a data folder, until it is destroyed or the process dies.
class FolderLock {
 public:
  // Makes the folder if need be. Throws Error when it is in use or cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace engine
