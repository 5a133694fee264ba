#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Error("Cannot make the data folder {}: {}", folder.string(), error.message());

  // Locking the folder itself, not a file in it, also works when it is read-only or full.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    const char* reason = std::strerror(errno);
    throw Error("Cannot open the data folder {}: {}", folder.string(), reason);
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

  const int reason = errno;
  if (reason == EWOULDBLOCK) {
    close(descriptor_);
    throw Error("Another copy of the game is already using the data folder {}", folder.string());
  }
  // Some network file systems have no locks, which is no reason not to play.
  log::Warning("Cannot lock the data folder {}: {}", folder.string(), std::strerror(reason));
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace engine
