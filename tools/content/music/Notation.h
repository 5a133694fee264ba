#pragma once

#include <array>
#include <vector>

#include "engine/io/Json.h"

// The short texts in which a score writes melodies and chords. A mistake throws, naming its place.
namespace content {

// The seven steps of a mode.
class Scale {
 public:
  explicit Scale(const engine::Json& mode);

  // Above the tonic, which is degree 0.
  int Semitones(int degree) const;

 private:
  std::array<int, 7> steps_;
};

struct Melody {
  struct Tone {
    double beat = 0;
    double beats = 0;
    int degree = 0;
    int accidental = 0;
    int phrase = 0;  // From 0, below `phrases`.
  };

  std::vector<Tone> tones;
  double beats = 0;
  int phrases = 0;
};

// In semitones: the root above the tonic, the others above the root.
struct Chord {
  double beats = 0;
  int root = 0;
  int third = 0;
  int fifth = 0;
  int seventh = 0;
  bool hasSeventh = false;
};

// Sums of thirds of a beat are inexact.
inline constexpr double kBeatTolerance = 1e-4;

std::vector<std::string> WordsOf(const engine::Json& text);
// The same, with "word*3" written out.
std::vector<std::string> RepeatedWordsOf(const engine::Json& text);
// From -5 to 6: the way from a C to the nearest tonic.
int ReadKey(const engine::Json& name);
Melody ReadMelody(const engine::Json& text, const engine::Json& phrases);
std::vector<Chord> ReadChords(const engine::Json& text, const Scale& scale);

}  // namespace content
