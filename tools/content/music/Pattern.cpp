/*
 * Turns a pattern's marks into strokes with a start, a length and the chord that sounds at that
 * moment. Pattern and chords repeat independently until the beats are filled. Each stroke then
 * works out its own keys and velocity.
 */
#include "content/music/Pattern.h"

#include <cmath>

namespace content {
namespace {

constexpr double kStep = 0.25;

// Needs at least one chord, and lengths above zero, or it would not return. A beat on the border
// of two chords belongs to the later one.
const Chord& ChordAt(std::span<const Chord> chords, double beat) {
  for (std::size_t index = 0;; index = (index + 1) % chords.size()) {
    beat -= chords[index].beats;
    if (beat < -kBeatTolerance) return chords[index];
  }
}

}  // namespace

std::vector<int> Stroke::Keys(int tonic, int lowest) const {
  const auto folded = [&](int interval) {
    // Moves a tone by octaves into the twelve keys from `lowest`: with tonic 0, root 7 and lowest
    // -3 the root stays 7, and a root of 10 becomes -2.
    return lowest + ((tonic + chord.root + interval - lowest) % 12 + 12) % 12;
  };
  switch (mark) {
    case '1': return {folded(0)};
    case '3': return {folded(0) + chord.third};
    case '5': return {folded(0) + chord.fifth};
    case '7': return {folded(0) + chord.seventh};
    case '8': return {folded(0) + 12};
    case '9': return {folded(0) + 12 + chord.third};
  }
  // Each tone is folded separately, so the chord may be inverted but stays in one octave.
  std::vector keys{folded(0), folded(chord.third), folded(chord.fifth)};
  if (chord.hasSeventh) keys.push_back(folded(chord.seventh));
  return keys;
}

int Stroke::Velocity() const {
  if (mark == 'X') return 116;
  if (mark == 'o') return 68;
  // Leaning on the beat keeps a run of equal strokes from sounding like a machine.
  return beat == std::floor(beat) ? 102 : 94;
}

std::vector<Stroke> ReadPattern(const engine::Json& text, std::span<const Chord> chords, double beats) {
  std::string marks = text.String();
  std::erase_if(marks, [](char mark) { return mark == ' ' || mark == '|'; });
  if (marks.empty() || marks.find_first_not_of(".-xXo135789") != marks.npos) {
    text.Fail("a pattern is made of . - x X o 1 3 5 7 8 9");
  }
  std::vector<Stroke> strokes;
  const Chord* sounding = nullptr;
  for (int step = 0; step * kStep < beats - kBeatTolerance; ++step) {
    // A mark lasts a quarter of a beat, and the pattern starts over at its end.
    const char mark = marks[step % marks.size()];
    const Chord& chord = ChordAt(chords, step * kStep);
    // A hold with nothing before it is silence.
    if (mark == '.' || (mark == '-' && !sounding)) {
      sounding = nullptr;
    } else if (mark == '-' && sounding == &chord) {
      strokes.back().beats += kStep;
    } else {
      strokes.push_back({step * kStep, kStep, mark == '-' ? strokes.back().mark : mark, chord});
      sounding = &chord;
    }
  }
  return strokes;
}

}  // namespace content
