#pragma once

#include <array>
#include <optional>

#include "foundation/records/SongData.h"

namespace drive {

// Plays the player's side of whatever song is running, through the lane keys.
class Autoplay {
 public:
  explicit Autoplay(double offsetMs) : offset_(offsetMs) {}
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  void BeforeFrame();
  void LetGo();

 private:
  // Leaves out the notes before that time.
  void SkipTo(double time);
  void Press(const NoteData& note);
  void Release(int lane);

  double offset_;
  SongRef chart_;
  std::size_t next_ = 0;
  bool failed_ = false;
  // When each key that is down comes up.
  std::array<std::optional<double>, kLanes> releaseAt_;
};

// The chart of the current song, or null before it has been read.
SongRef CurrentChart();

}  // namespace drive
