#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/io/Json.h"

namespace content {

using Path = std::filesystem::path;

// Where the builder reads and writes.
struct Folders {
  Path sources;
  Path build;
};

// Where a built file goes, from the build folder.
inline Path InResources(const Path& name) { return "resources" / name; }
inline Path OnServer(const Path& name) { return "server" / name; }
// Into the bundle that the server has at `bundle`.
inline Path InBundle(const Path& bundle, const Path& name) {
  return Path("bundles") / (bundle.string() + ".bundle") / name;
}

// What a piece of work reads and writes through, so that it is only done again when one of those has changed.
// Jobs run side by side, each on one thread.
class Job {
 public:
  explicit Job(const Folders& folders) : folders_(folders) {}

  // A file under the sources, by its path from there. These throw when it is missing.
  std::string Read(const Path& source);
  engine::Json ReadJson(const Path& source);
  bool Exists(const Path& source);
  // A file that an earlier stage wrote.
  std::string ReadBuilt(const Path& output);
  bool WasBuilt(const Path& output);

  void Write(const Path& output, std::string_view bytes);
  void WriteJson(const Path& output, const engine::Json& json) { Write(output, json.Dump(1) + "\n"); }

 private:
  friend class Builder;

  const Folders& folders_;
  // Digests by path; that of a missing file is empty.
  std::map<std::string, std::string> sourcesRead_;
  std::map<std::string, std::string> builtRead_;
  std::map<std::string, std::string> written_;
};

// The digest that jobs record of a file.
std::string DigestOf(const Path& file);

}  // namespace content
