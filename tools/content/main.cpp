/*
 * Runs the content build from the command line. It plans everything for PROJECT/content, then
 * hands the plan to a builder, together with a digest of the tools' sources as its recipe. An
 * exception on the way ends as a message and a failing exit code.
 */
#include <algorithm>
#include <iostream>

#include "content/Builder.h"
#include "content/Rules.h"
#include "engine/io/Digest.h"

namespace {

using content::Path;

// Changes with the builder's own sources, and not with the game's, which it links only for its checks.
std::string RecipeOf(const Path& tools) {
  std::vector<std::string> digests;
  for (const char* tool : {"content", "encode"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tools / tool)) {
      digests.push_back(content::DigestOf(entry.path()));
    }
  }
  // Directory iteration has no fixed order, so without sorting the recipe could differ between
  // runs over the same sources.
  std::ranges::sort(digests);
  std::string all;
  for (const std::string& digest : digests) all += digest;
  return engine::ToHex(engine::Md5(all));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: zub5-content PROJECT BUILD\nBuilds PROJECT/content into BUILD/resources and "
                 "BUILD/server.\n";
    return EXIT_FAILURE;
  }
  try {
    const content::Folders folders{Path(argv[1]) / "content", argv[2]};
    content::Plan plan(folders);
    content::PlanEverything(plan);
    const int done = content::Builder(folders, RecipeOf(Path(argv[1]) / "tools")).Build(plan);
    if (done > 0) std::cerr << "Built " << done << " pieces of content.\n";
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
