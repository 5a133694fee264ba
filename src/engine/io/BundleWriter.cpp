#include "engine/io/BundleWriter.h"

#include <ctime>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"

namespace engine {
namespace {

// ZIP stores local time, so a fixed local time gives the same bytes in every zone.
std::time_t FixedTime() {
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

bool Add(zip_t* archive, const BundleEntry& entry) {
  zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive, entry.path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(archive, index, FixedTime(), 0) == 0;
}

}  // namespace

void WriteBundle(const std::filesystem::path& path, const std::vector<BundleEntry>& entries) {
  // libzip writes no file for an empty archive, which is nothing but its end record.
  if (entries.empty()) return ReplaceFile(path, "PK\5\6" + std::string(18, '\0'));

  std::error_code reported_by_close;
  std::filesystem::create_directories(path.parent_path(), reported_by_close);
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(OpenZipArchive(path, ZIP_CREATE | ZIP_TRUNCATE),
                                                   zip_discard);
  for (const BundleEntry& entry : entries) {
    if (!Add(archive.get(), entry)) {
      throw Error("Cannot add {} to {}: {}", entry.path, path.string(), zip_strerror(archive.get()));
    }
  }
  if (zip_close(archive.get()) < 0)
    throw Error("Cannot write {}: {}", path.string(), zip_strerror(archive.get()));
  archive.release();  // Closing has freed it.
}

}  // namespace engine
