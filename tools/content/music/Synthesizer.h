#pragma once

#include "content/music/Score.h"
#include "content/music/Track.h"

namespace content {

// Sung notes speak at once and stop short, so that each is heard exactly at its time.
enum class Touch { Played, Sung };

// Plays notes, in order of time, through FluidSynth. The instruments are balanced against each other by their
// levels, but the level of the whole is arbitrary.
Track Synthesize(const Score& score, std::span<const Score::Note> notes, Touch touch);

}  // namespace content
