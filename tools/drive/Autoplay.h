#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "foundation/records/SongData.h"

namespace drive {

// Plays the player's side of whatever song is running, through the lane keys, and dodges each attack that the
// stage shows by tapping its button a moment after it appears.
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
  void Dodge();

  // An attack on the stage, and how long it has been up.
  struct Attack {
    engine::Handle<engine::Object> prop;
    double seconds = 0;
    bool pressed = false;
  };

  double offset_;
  SongRef chart_;
  std::size_t next_ = 0;
  bool failed_ = false;
  // When each key that is down comes up.
  std::array<std::optional<double>, kLanes> releaseAt_;
  std::vector<Attack> attacks_;
  // The pixel where the finger on a dodge button is down.
  std::optional<engine::Vec2> finger_;
};

// The chart of the current song, or null before it has been read.
SongRef CurrentChart();

}  // namespace drive
