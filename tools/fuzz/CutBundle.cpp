// Cuts a real bundle down to a seed for the bundle reader's fuzzing. Templates and texts stay whole, since
// the reader decodes them; every other entry keeps only its first bytes, which name its kind. So the seed has
// the real bundle's names and layout, and fits under the fuzzer's input limit. scripts/fuzz runs it.
// Usage: zub5-cut-bundle FROM TO
#include <cstdio>

#include "engine/core/Error.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundleWriter.h"

namespace {

// Enough for a picture's header and a sound's first page header.
constexpr std::size_t kKeptBytes = 64;

bool IsText(const std::string& name) { return name.ends_with(".json") || name.ends_with(".txt"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: %s FROM TO\n", argv[0]);
    return 2;
  }
  try {
    const auto bundle = engine::Bundle::Open(argv[1]);
    std::vector<engine::BundleEntry> entries;
    for (const std::string& name : bundle->Names()) {
      std::string bytes = bundle->Read(name);
      if (!IsText(name)) bytes.resize(std::min(bytes.size(), kKeptBytes));
      entries.push_back({name, std::move(bytes), IsText(name)});
    }
    engine::WriteBundle(argv[2], entries);
  } catch (const engine::Error& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
