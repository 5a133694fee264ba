#pragma once

#include <vector>

#include "bench/Scratch.h"
#include "drive/Driver.h"
#include "engine/io/Json.h"

namespace bench {

inline constexpr int kBuiltInSongs[] = {1001, 1085, 1086, 1087};

// What one frame of game code and its draw list took.
struct FrameCost {
  double seconds = 0;  // On the processor, so that other programs do not count.
  double allocations = 0;
  double drawCalls = 0;
};

// The whole game in the driver, with a song's tracks just started and every note played on time. One to a
// process.
class PlayedSong {
 public:
  PlayedSong(const std::filesystem::path& resources, int song);

  // Stops early when the song ends. Throws unless the play was flawless, as the costs would then be of
  // something else.
  std::vector<FrameCost> Measure(double seconds);
  // The answer to one of the driver's commands. Throws unless it is ok.
  engine::Json Do(const std::string& command);

 private:
  Scratch data_;
  drive::Driver driver_;
};

}  // namespace bench
