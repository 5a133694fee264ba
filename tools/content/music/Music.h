#pragma once

#include "content/Plan.h"
#include "content/music/Score.h"
#include "content/music/Track.h"

namespace content {

// Two tracks of one length, which together have the score's loudness and never clip.
struct Recording {
  Track Mixed() const;

  Track instrumental;
  Track vocals;
};

Recording Render(const Score& score);

// The tracks of every song, and "X.ogg" for every "X.score.json".
void PlanMusic(Plan& plan);

}  // namespace content
