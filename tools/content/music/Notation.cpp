/*
 * Reads the small languages for melodies, chords, keys and modes. A text is split into words and
 * its repeats are written out, then each word is taken apart from the left. Melodies keep scale
 * degrees, which the caller turns into semitones with a Scale, while chords are resolved to
 * semitones here. Phrases can call other phrases by name, so a melody is read recursively into one
 * running list of tones.
 */
#include "content/music/Notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/music/Score.h"
#include "engine/core/Text.h"

namespace content {
namespace {

using namespace engine;

constexpr int kMostRepeats = 64;
// The text itself has depth 0, so phrases may nest eight deep. A phrase that calls itself is
// caught by this limit and not by tracking names.
constexpr int kDeepestPhrase = 8;

// Semitones of each step above the tonic: the third step is 4 in major and 3 in minor.
constexpr std::pair<std::string_view, std::array<int, 7>> kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},   {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},  {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},  {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}}};

// One word of a text, taken apart from the left.
class Word {
 public:
  // Keeps views and a reference, so the string and the text must outlive the word.
  Word(const std::string& word, const Json& text) : word_(word), rest_(word), text_(text) {}

  bool Take(std::string_view mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(mark.size());
    return true;
  }
  int Accidental() { return Take("b") ? -1 : Take("#") ? 1 : 0; }
  int Degree() {
    const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
    const int number = TryParseInt(digits).value_or(0);
    // Written degrees count from 1, returned ones from 0. The highest, 22, becomes 21, three
    // octaves above the tonic.
    if (number < 1 || number > 22) Fail();
    Take(digits);
    return number - 1;
  }
  // What ends the word: ":2", ":1/3" or nothing.
  double Length(double usual) {
    if (rest_.empty()) return usual;
    if (!Take(":")) Fail();
    const std::size_t slash = rest_.find('/');
    // Without a slash the divisor is 1. What does not parse becomes 0, which fails below along
    // with zero and negative lengths.
    const double over = slash == rest_.npos ? 1 : TryParseDouble(rest_.substr(slash + 1)).value_or(0);
    const double length = TryParseDouble(rest_.substr(0, slash)).value_or(0);
    if (length <= 0 || over <= 0) Fail();
    return length / over;
  }

 private:
  [[noreturn]] void Fail() const { text_.Fail(fmt::format("cannot read \"{}\"", word_)); }

  std::string_view word_;
  std::string_view rest_;
  const Json& text_;
};

// Writes texts one after the other into one melody.
class MelodyReader {
 public:
  explicit MelodyReader(const Json& phrases) : phrases_(phrases) {}

  void Read(const Json& text, int shift, int depth) {
    if (depth > kDeepestPhrase) text.Fail("this phrase contains itself");
    const double start = melody.beats;
    // Each text starts at one beat, so a phrase neither inherits the caller's length nor changes
    // it.
    double length = 1;
    // Counted on the way in and on the way out, so the tones before, inside and after a nested
    // phrase get different numbers. In "1 a 2" they are 1, 2 and 3.
    ++melody.phrases;
    for (const std::string& word : RepeatedWordsOf(text)) {
      if (word == "|") {
        // Beats count from the start of this text, so a phrase's bar lines hold wherever it is
        // called.
        CheckBarLine(text, melody.beats - start);
      } else if (!ReadPhrase(word, shift, depth)) {
        ReadTone({word, text}, shift, length);
      }
    }
    ++melody.phrases;
  }

  Melody melody;

 private:
  static void CheckBarLine(const Json& text, double beats) {
    // The remainder is taken to the nearest bar, so a sum slightly below a full bar passes as well
    // as one slightly above.
    if (std::abs(std::remainder(beats, Score::kBeatsPerBar)) < kBeatTolerance) return;
    text.Fail(fmt::format("a bar line stands after {:g} beats", beats));
  }

  bool ReadPhrase(std::string_view word, int shift, int depth) {
    const std::size_t sign = word.find_last_of("+-");
    // "theme-2" is the phrase "theme" two scale degrees lower. If no number follows the sign, the
    // whole word is the name.
    const std::optional<int> steps = sign == word.npos ? std::nullopt : TryParseInt(word.substr(sign));
    const Json* phrase = phrases_.Find(steps ? word.substr(0, sign) : word);
    if (phrase) Read(*phrase, shift + steps.value_or(0), depth + 1);
    return phrase != nullptr;
  }

  // `length` carries over to the words that follow, also from a rest: in "1:2 3" both tones last
  // two beats.
  void ReadTone(Word word, int shift, double& length) {
    if (word.Take("r")) {
      length = word.Length(length);
    } else {
      const int accidental = word.Accidental();
      int degree = word.Degree() + shift;
      while (word.Take("'")) degree += 7;
      while (word.Take(",")) degree -= 7;
      length = word.Length(length);
      melody.tones.push_back({melody.beats, length, degree, accidental, melody.phrases});
    }
    melody.beats += length;
  }

  const Json& phrases_;
};

Chord ReadChord(Word word, const Scale& scale) {
  const int accidental = word.Accidental();
  const int degree = word.Degree();
  // Stacks thirds within the scale. On degree 5 of major this gives 4, 7 and 10, and on degree 2
  // it gives 3, 7 and 10.
  const auto above = [&](int steps) { return scale.Semitones(degree + steps) - scale.Semitones(degree); };
  Chord chord{.root = scale.Semitones(degree) + accidental,
              .third = above(2),
              .fifth = above(4),
              .seventh = above(6)};
  // A quality mark replaces the scale's own intervals. A root moved by an accidental is outside
  // the scale, so without a mark it gets a major third; 0 keeps what the scale gave.
  const int third = word.Take("m") ? 3 : word.Take("s") ? 5 : word.Take("M") || accidental != 0 ? 4 : 0;
  if (third != 0) chord = {.root = chord.root, .third = third, .fifth = 7, .seventh = 10};
  chord.hasSeventh = word.Take("+7");
  chord.beats = word.Length(Score::kBeatsPerBar);
  return chord;
}

}  // namespace

Scale::Scale(const Json& mode) {
  const auto found =
      std::ranges::find_if(kModes, [&](const auto& entry) { return entry.first == mode.String(); });
  if (found == std::end(kModes)) mode.Fail(fmt::format("there is no mode \"{}\"", mode.String()));
  steps_ = found->second;
}

int Scale::Semitones(int degree) const {
  // The remainder of a negative number is negative in C++, hence the second one. In major, degree
  // -1 is step 6 an octave down: 11 - 12 = -1.
  const int step = (degree % 7 + 7) % 7;
  return steps_[step] + (degree - step) / 7 * 12;
}

std::vector<std::string> WordsOf(const Json& text) {
  std::istringstream stream(text.String());
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> RepeatedWordsOf(const Json& text) {
  std::vector<std::string> words;
  for (const std::string& word : WordsOf(text)) {
    const std::size_t star = word.find('*');
    const int times = star == word.npos ? 1 : TryParseInt(word.substr(star + 1)).value_or(0);
    if (times < 1 || times > kMostRepeats) text.Fail(fmt::format("cannot read the repeat of \"{}\"", word));
    words.insert(words.end(), times, word.substr(0, star));
  }
  return words;
}

int ReadKey(const Json& name) {
  const std::string& text = name.String();
  // A letter's position is its distance from C in semitones, and the dots hold the places of the
  // black keys.
  const std::size_t letter = std::string_view("C.D.EF.G.A.B").find(text.substr(0, 1));
  // An empty name would be found at position 0 and pass for C, so it gets a sign that is refused.
  const std::string sign = text.empty() ? "?" : text.substr(1);
  if (letter == text.npos || text[0] == '.' || (sign != "" && sign != "#" && sign != "b")) {
    name.Fail("expected a key such as \"F#\"");
  }
  // Folds the key into -5 to 6: "F#" stays 6, while "G" goes from 7 to -5.
  return (static_cast<int>(letter) + (sign == "#") - (sign == "b") + 5) % 12 - 5;
}

Melody ReadMelody(const Json& text, const Json& phrases) {
  MelodyReader reader(phrases);
  reader.Read(text, 0, 0);
  return reader.melody;
}

std::vector<Chord> ReadChords(const Json& text, const Scale& scale) {
  std::vector<Chord> chords;
  for (const std::string& word : RepeatedWordsOf(text)) {
    if (word != "|") chords.push_back(ReadChord({word, text}, scale));
  }
  // ChordAt cycles through this list and needs at least one chord.
  if (chords.empty()) text.Fail("expected chords");
  return chords;
}

}  // namespace content
