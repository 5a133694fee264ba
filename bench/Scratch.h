#pragma once

#include <unistd.h>

#include <filesystem>

namespace bench {

// An empty folder for as long as one measurement takes.
class Scratch {
 public:
  Scratch() { std::filesystem::create_directories(path_); }
  Scratch(const Scratch&) = delete;
  ~Scratch() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("zub5-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count_));
};

}  // namespace bench
