#include "services/download/PartialFile.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Error.h"

PartialFile::PartialFile(std::filesystem::path path)
    : path_(std::move(path)), temp_(path_.string() + kTempSuffix) {
  if (temp_.has_parent_path()) std::filesystem::create_directories(temp_.parent_path());
  file_.reset(std::fopen(temp_.c_str(), "abe"));
  if (!file_) Fail();
  // Unbuffered, so that a full disk shows at once and a killed process keeps what it received.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  length_ = std::filesystem::file_size(temp_);
}

void PartialFile::Append(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) Fail();
  length_ += std::ssize(bytes);
}

void PartialFile::Clear() {
  if (length_ > 0 && ftruncate(fileno(file_.get()), 0) != 0) Fail();
  length_ = 0;
}

void PartialFile::Finish() {
  if (std::fclose(file_.release()) != 0) Fail();
  std::filesystem::rename(temp_, path_);
}

void PartialFile::Discard() {
  file_.reset();
  std::filesystem::remove(temp_);
}

void PartialFile::Fail() const {
  const std::string reason = std::generic_category().message(errno);
  throw engine::Error("{}: {}", temp_.string(), reason);
}
