/*
 * Lists the files under two source trees once and hands them to rules by suffix. Claim takes from
 * a shrinking list, while Find searches the full one, so earlier claims do not affect it. What is
 * still unclaimed when the builder starts is copied.
 */
#include "content/Plan.h"

#include <algorithm>

namespace content {
namespace {

namespace fs = std::filesystem;

// What lies in a folder "X.bundle" is gathered apart, and packed later.
Path OutputOf(const Path& source) {
  // So "server/songs/a.bundle/x.json" goes to "bundles/songs/a.bundle/x.json", while other files
  // keep their path.
  const bool inBundle =
      source.string().starts_with("server/") && source.string().find(".bundle/") != std::string::npos;
  return inBundle ? "bundles" / source.lexically_relative("server") : source;
}

std::vector<Source> EndingIn(const std::vector<Source>& files, std::string_view suffix) {
  std::vector<Source> found;
  for (const Source& file : files) {
    const std::string& output = file.stem.native();
    if (output.ends_with(suffix))
      found.push_back({file.path, output.substr(0, output.size() - suffix.size())});
  }
  return found;
}

}  // namespace

Plan::Plan(const Folders& folders) : folders_(folders) {
  for (const char* tree : {"resources", "server"}) {
    // A source tree may be missing, and walking it would throw.
    if (!exists(folders.sources / tree)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folders.sources / tree)) {
      const Path path = entry.path().lexically_relative(folders.sources);
      if (entry.is_regular_file()) files_.push_back({path, OutputOf(path)});
    }
  }
  // Folders are walked in no fixed order; sorting gives the rules the same order on every run.
  std::ranges::sort(files_, {}, &Source::path);
  unclaimed_ = files_;
}

std::vector<Source> Plan::Claim(std::string_view suffix) {
  std::vector<Source> claimed = EndingIn(unclaimed_, suffix);
  // This tests the source path where EndingIn tests the output. The two differ only in their first
  // folder, so a suffix must not reach back that far.
  std::erase_if(unclaimed_, [&](const Source& file) { return file.path.native().ends_with(suffix); });
  return claimed;
}

std::vector<Source> Plan::Find(std::string_view suffix) const { return EndingIn(files_, suffix); }

std::vector<Path> Plan::List(const Path& folder) const {
  std::vector<Path> entries;
  if (!exists(folders_.sources / folder)) return entries;
  for (const auto& entry : fs::directory_iterator(folders_.sources / folder)) {
    // Kept relative to the sources, which is the form that Job::Read takes.
    entries.push_back(folder / entry.path().filename());
  }
  std::ranges::sort(entries);
  return entries;
}

}  // namespace content
