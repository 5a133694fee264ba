/*
 * Reads files in pieces and replaces them whole, on top of POSIX calls. Checked turns a failing
 * call into a system_error, which the public functions catch and rethrow as an Error naming the
 * path. ReplaceFile writes a draft beside the target, syncs it and only then renames it over the
 * target, so the order of those steps is what protects the old content.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/core/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Turns a failed system call into an exception.
template <class T>
T Checked(T result) {
  // Must directly wrap the call, before anything else can change errno.
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// An open file or folder.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  // A copy would close the same number twice, perhaps after it was given to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  operator int() const { return number_; }

 private:
  int number_;
};

void WriteDurably(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  // A write may take only part of the bytes, so the rest is offered again until none is left.
  while (!bytes.empty())
    bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()))));
  Checked(fsync(file));
}

}  // namespace

std::string ReadFile(const fs::path& path, std::size_t limit) {
  std::string bytes;
  std::error_code unknown;
  // The size only serves to reserve memory. It may be unknown or change while reading, so the
  // limit is enforced on the pieces themselves.
  if (const auto size = fs::file_size(path, unknown); !unknown && size <= limit) bytes.reserve(size);
  StreamFile(path, [&](std::string_view piece) {
    // Subtracting cannot wrap, as the bytes held never exceed the limit. With a limit of 10 and 8
    // held, a piece of 3 is refused.
    if (piece.size() > limit - bytes.size()) throw Error("{} is larger than {} bytes", path.string(), limit);
    bytes += piece;
  });
  return bytes;
}

void StreamFile(const fs::path& path, const std::function<void(std::string_view)>& consume) {
  try {
    const Descriptor file(path, O_RDONLY);
    char buffer[64 << 10];
    while (const std::size_t count = Checked(TEMP_FAILURE_RETRY(read(file, buffer, sizeof buffer)))) {
      consume({buffer, count});
    }
  } catch (const std::system_error& error) {
    throw Error("Cannot read {}: {}", path.string(), error.code().message());
  }
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> serial;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // The draft lies in the target's folder because a rename cannot cross file systems. The process
  // id and the counter keep simultaneous writers from sharing one.
  const fs::path draft = folder / fmt::format(".draft-{}-{}", getpid(), serial++);
  try {
    fs::create_directories(folder);
    WriteDurably(draft, bytes);
    fs::rename(draft, path);
    // Not every file system can sync a folder, and the file is in place either way.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
  } catch (const std::system_error& error) {
    // Leaves no draft behind after a failure; if it was never made, this simply does nothing.
    unlink(draft.c_str());
    throw Error("Cannot write {}: {}", path.string(), error.code().message());
  }
}

}  // namespace engine
