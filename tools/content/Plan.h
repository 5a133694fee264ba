#pragma once

#include <vector>

#include "content/Job.h"

namespace content {

// A file under resources/ or server/ in the sources, and where what is made of it goes.
struct Source {
  // The output that has its name and folder: Output(".png") for "Kit/UI.sheet.svg" is ".../Kit/UI.png".
  Path Output(std::string_view suffix) const { return stem.string() + std::string(suffix); }
  std::string Name() const { return stem.filename(); }

  Path path;
  Path stem;
};

// The work to do. Rules add to it, and the builder does what is out of date.
class Plan {
 public:
  struct Work {
    // What the work depends on besides the files it reads, such as the list of them, belongs in `variant`.
    std::string name;
    std::function<void(Job&)> run;
    std::string variant;
  };

  explicit Plan(const Folders& folders);

  // The sources that end in `suffix`, which are then not copied as they are. A longer suffix is to be claimed
  // before a shorter one that it ends in.
  std::vector<Source> Claim(std::string_view suffix);
  // The same files without claiming them, whether or not another rule has.
  std::vector<Source> Find(std::string_view suffix) const;
  // The entries of a folder of the sources, sorted; none when it is missing.
  std::vector<Path> List(const Path& folder) const;
  // For planning only: this makes no job depend on the file.
  engine::Json ReadJson(const Path& source) const { return Job(folders_).ReadJson(source); }

  void Add(Work work) { work_.push_back(std::move(work)); }
  // Work that reads what the rest has written.
  void AddLater(Work work) { later_.push_back(std::move(work)); }
  // Runs last, on the main thread, in a world whose built-in resources are the built ones. It throws to fail.
  void AddCheck(std::function<void(const Folders&)> check) { checks_.push_back(std::move(check)); }

 private:
  friend class Builder;

  const Folders& folders_;
  std::vector<Source> files_;
  std::vector<Source> unclaimed_;
  std::vector<Work> work_;
  std::vector<Work> later_;
  std::vector<std::function<void(const Folders&)>> checks_;
};

}  // namespace content
