#pragma once

#include <string>
#include <vector>

namespace engine {
class Json;
}

// One row of the chapter file.
struct StoryGroundData {
  int id = 0;
  int group = 0;
  std::vector<std::string> songid;
  std::string chapterName;
  std::string difficulty;
  std::string unlockType;
  std::string week;
  int unlockNum = 0;
  std::string reward;
  std::string imgurl;
};

// A chapter's rows by group: first that of its card, then its week rows.
using Chapter = std::vector<StoryGroundData>;

// In the order in which their names first appear. A malformed row is logged and left out; its songs must be
// in the catalogue.
std::vector<Chapter> ReadChapters(const engine::Json& list);
