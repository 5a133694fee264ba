#pragma once

#include <map>
#include <vector>

#include "content/Job.h"

namespace content {

// A piece of music, flattened to timed notes. Times are seconds from the start of its tracks, swing included.
// The source format is in docs/content/scores.md.
struct Score {
  static constexpr int kBeatsPerBar = 4;

  // A preset of the sound font, and its place in the mix.
  struct Instrument {
    int program = 0;
    int drum = 0;  // The key that it always plays in the drum kit `program`; 0 for a pitched one.
    int octave = 4;
    float level = 0;  // Decibels, against the others, however loud its samples are.
    float pan = 0;
    float reverb = 0.2f;
    float skip = 0;  // Samples left out at the start of its recordings.
  };

  struct Note {
    double time = 0;
    double length = 0;
    int key = 60;  // MIDI's.
    int velocity = 100;
    std::string instrument;
  };

  struct Singer {
    bool player = false;
    bool alternate = false;
    bool second = false;
    bool shadow = false;  // To be avoided, so it is never heard.
  };

  struct SungNote : Note, Singer {
    double beat = 0;  // Before swing.
    double beats = 0;
    int degree = 0;  // Steps of the scale from the tonic, whatever the key and the voice.
    // Counts up with each rendition of a phrase: a named one, or the notes between named ones.
    int phrase = 0;
    std::string place;  // In the source, for messages.
  };

  struct Event {
    double time = 0;
    std::string name;
    std::string value1;
    std::string value2;
    std::string place;
  };

  double SecondsPerBeat() const { return 60 / tempo; }
  // Of the written bars, and of the tracks.
  double MusicLength() const { return beats * SecondsPerBeat(); }
  double Length() const { return MusicLength() + (loop ? 0 : tail); }

  double tempo = 120;
  double beats = 0;
  double tail = 3;
  bool loop = false;
  float loudness = -16;                           // Of all tracks together, in decibels below full scale.
  std::map<std::string, Instrument> instruments;  // Those that it uses.
  // Each in order of time.
  std::vector<Note> band;
  std::vector<SungNote> sung;
  std::vector<Event> events;
};

// Reads it with the instruments and grooves of content/music/. A mistake throws, naming its place. The member
// "song" is left to others.
Score ReadScore(Job& job, const engine::Json& source);

}  // namespace content
