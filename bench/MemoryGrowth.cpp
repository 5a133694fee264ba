#include <fstream>

#include "app/SettingsTable.h"
#include "bench/Figure.h"
#include "bench/FreshProcess.h"
#include "bench/PlayedSong.h"
#include "engine/core/Error.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFewStarts = 3;
constexpr int kManyStarts = 30;
// Each song takes a size of its own, so both counts end on the same song.
constexpr int kSongsInTurn = static_cast<int>(std::size(kBuiltInSongs)) - 1;
static_assert(kFewStarts % kSongsInTurn == kManyStarts % kSongsInTurn);
// Long enough for the stage, the notes and the camera to be under way.
constexpr double kSecondsEach = 8;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  throw Error("the resident size is not in /proc/self/status");
}

// Song after song, as a player starts them from free play: whatever a song leaves behind grows with the
// count. The driver draws nothing and mixes no sound, so what those keep is not counted.
double MemoryGrowth() {
  return InFreshProcess([] {
    PlayedSong game(app::DefaultSettings().resources, kBuiltInSongs[1]);
    double afterFew = 0;
    for (int start = 1; start <= kManyStarts; ++start) {
      // The tutorial aside.
      const int song = kBuiltInSongs[1 + start % kSongsInTurn];
      game.Do(fmt::format("song {}", song));
      game.Do(fmt::format("step {}", kSecondsEach));
      if (start == kFewStarts) afterFew = ResidentMegabytes();
    }
    return ResidentMegabytes() / afterFew;
  });
}

const Figure kFigure("memory_growth", MemoryGrowth);

}  // namespace
}  // namespace bench
