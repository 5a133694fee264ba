#pragma once

#include <zip.h>

#include <filesystem>

#include "engine/core/Error.h"

namespace engine {

// Opens a ZIP file with libzip's flags, or throws. The caller closes or discards it.
inline zip_t* OpenZipArchive(const std::filesystem::path& path, int flags) {
  int code = ZIP_ER_OK;
  if (zip_t* archive = zip_open(path.c_str(), flags, &code)) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw Error("Cannot open the bundle {}: {}", path.string(), reason);
}

}  // namespace engine
