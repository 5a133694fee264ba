#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

// A file that grows under the name "<path>.temp", and takes its own only when whole. Failures throw.
class PartialFile {
 public:
  static constexpr char kTempSuffix[] = ".temp";

  // Goes on from what an earlier attempt left.
  explicit PartialFile(std::filesystem::path path);

  std::int64_t Length() const { return length_; }
  void Append(std::string_view bytes);
  void Clear();
  // Gives the file its own name. Nothing can be done with it afterwards.
  void Finish();
  // Deletes what has arrived. Nothing can be done with it afterwards either.
  void Discard();

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  [[noreturn]] void Fail() const;

  std::filesystem::path path_;
  std::filesystem::path temp_;
  std::unique_ptr<std::FILE, Close> file_;
  std::int64_t length_ = 0;
};
