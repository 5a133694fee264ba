#include <sys/resource.h>

#include <cstdlib>

#include "bench/Figure.h"
#include "bench/PlayedSong.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace bench {
namespace {

using namespace engine;

// From start-up to the song's end, in the real driver.
void PlayThrough(int song) {
  const Scratch folder;
  const std::filesystem::path driver =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("zub5-drive");
  ReplaceFile(folder.Path() / "in", fmt::format("song {}\nautoplay 0\nstep 100\n", song));
  setenv("DRIVER", driver.c_str(), 1);
  setenv("FOLDER", folder.Path().c_str(), 1);
  const int status =
      std::system(R"("$DRIVER" --data-dir "$FOLDER/data" <"$FOLDER/in" >"$FOLDER/out" 2>/dev/null)");
  const std::string answers = ReadFile(folder.Path() / "out");
  if (status != 0 || answers.find("\"ok\":false") != answers.npos)
    throw Error("song {} did not play: {}", song, answers);
}

// The most that any built-in song takes in the driver, which draws nothing and mixes no sound: neither is
// counted.
double SongMemory() {
  for (const int song : kBuiltInSongs) PlayThrough(song);
  rusage usage;
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

const Figure kFigure("song_memory_mb", SongMemory);

}  // namespace
}  // namespace bench
