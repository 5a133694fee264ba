/*
 * Makes a uniquely named folder under the system's temporary one, and removes the whole tree on
 * destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Error.h"

namespace test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "zub5-test-XXXXXX";
  // The call replaces the six X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw engine::Error("cannot create {}", pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code to fill, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace test
