/*
 * Serves assets straight out of a ZIP archive. Opening lists the files once into a sorted map with
 * lower-case copies of their paths; Locate searches that map, and Read takes the exact path that
 * Locate returned and goes to the archive by index. Closing empties the map and frees the archive,
 * after which Locate finds nothing and Read throws.
 */
#include "engine/io/Bundle.h"

#include <utility>

#include "engine/core/Text.h"
#include "engine/io/ZipArchive.h"

namespace engine {
namespace {

// Gives the whole path when it has no slash, and nothing when it ends in one, which is how folders
// are told apart below.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// How well a file fits the name, the lower the better: the place of its extension in the list or, when any
// will do, the extension's length.
std::optional<std::size_t> Fit(std::string_view file, std::string_view name,
                               std::span<const std::string_view> extensions) {
  if (name.empty() || !file.starts_with(name)) return std::nullopt;
  const std::string_view rest = file.substr(name.size());
  // With any extension allowed, "door" fits "door.ogg" with 4 and a bare "door" with 0. The
  // FileName test refuses a remainder that goes on into a folder, such as ".d/knob.ogg".
  if (extensions.empty() && (rest.empty() || (rest[0] == '.' && FileName(rest) == rest))) return rest.size();
  for (std::size_t i = 0; i < extensions.size(); ++i) {
    // The name may already carry its extension. For the list .ogg, .wav, both "door" and
    // "door.wav" fit the file "door.wav" with 1.
    if (rest.empty() ? file.ends_with(extensions[i]) : rest == extensions[i]) return i;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& path, std::size_t entry_limit) {
  // The constructor is private, out of reach of std::make_shared.
  return std::shared_ptr<Bundle>(new Bundle(path, entry_limit));
}

Bundle::Bundle(const std::filesystem::path& path, std::size_t entry_limit)
    : file_(path.string()),
      entry_limit_(entry_limit),
      archive_(OpenZipArchive(path, ZIP_RDONLY), zip_discard) {
  // The archive is already owned by its member here, so a throw from the loop still frees it.
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (std::uint64_t index = 0; std::cmp_less(index, count); ++index) {
    const char* name = zip_get_name(archive_.get(), index, 0);
    if (!name) throw Error("Cannot list the bundle {}: {}", file_, zip_strerror(archive_.get()));
    const bool is_folder = FileName(name).empty();
    // The index counts folders too, so it is stored rather than derived from the place in the map.
    // Of two entries with the same path, the first is kept.
    if (!is_folder) entries_.emplace(name, Entry{index, ToLower(name)});
  }
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  for (const auto& [path, entry] : entries_) names.push_back(path);
  return names;
}

void Bundle::Close() {
  UnloadAll();
  entries_.clear();
  archive_.reset();
}

std::optional<std::string> Bundle::Locate(std::string_view name,
                                          std::span<const std::string_view> extensions) const {
  const std::string wanted = ToLower(name);
  // A match by whole path wins over a match by file name.
  for (const bool whole_path : {true, false}) {
    std::optional<std::string> best;
    std::size_t best_fit = SIZE_MAX;
    for (const auto& [path, entry] : entries_) {
      const auto fit = Fit(whole_path ? entry.lower_path : FileName(entry.lower_path), wanted, extensions);
      // On a tie the earlier path in sorted order stays, so the same name gives the same file each
      // time.
      if (!fit || *fit >= best_fit) continue;
      best = path;
      best_fit = *fit;
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::string Bundle::Read(const std::string& path) const {
  const auto failure = [&](std::string_view reason) {
    return Error("Cannot read {}: {}", Describe(path), reason);
  };
  const auto entry = entries_.find(path);
  if (entry == entries_.end()) throw failure(IsOpen() ? "no such entry" : "the bundle is closed");

  zip_stat_t stated;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), entry->second.index, 0), zip_fclose);
  if (!file || zip_stat_index(archive_.get(), entry->second.index, 0, &stated) < 0) {
    throw failure(zip_strerror(archive_.get()));
  }
  // Checked before the buffer is allocated, so that a huge stated size cannot claim the memory.
  if (stated.size > entry_limit_) throw failure(fmt::format("larger than {} bytes", entry_limit_));

  // The spare byte exposes an entry that understates its size. Reading to the very end verifies the checksum.
  std::string bytes(stated.size + 1, '\0');
  std::size_t size = 0;
  // Ends when nothing more is read, at the end of the data or with the buffer full. An entry that
  // states 10 bytes but holds 12 fills all 11 and fails the comparison below.
  while (const zip_int64_t count = zip_fread(file.get(), bytes.data() + size, bytes.size() - size)) {
    if (count < 0) throw failure(zip_file_strerror(file.get()));
    size += count;
  }
  if (size != stated.size) throw failure("its size is not the one stated");
  bytes.pop_back();
  return bytes;
}

std::string Bundle::Describe(std::string_view path) const {
  return path.empty() ? file_ : fmt::format("{}/{}", file_, path);
}

}  // namespace engine
