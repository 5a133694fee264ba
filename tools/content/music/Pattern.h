#pragma once

#include <span>

#include "content/music/Notation.h"

namespace content {

// One stroke of a pattern: a tone of a chord, or all of it.
struct Stroke {
  // Its keys, with the chord's root or the chord itself within the octave above `lowest`.
  std::vector<int> Keys(int tonic, int lowest) const;
  int Velocity() const;

  double beat = 0;
  double beats = 0;
  char mark = 'x';
  Chord chord;
};

// Repeats a pattern, and the chords, over so many beats. What is held is struck again when the chord changes.
std::vector<Stroke> ReadPattern(const engine::Json& text, std::span<const Chord> chords, double beats);

}  // namespace content
