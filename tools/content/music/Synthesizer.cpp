/*
 * Renders notes to a stereo track by stepping FluidSynth from one note change to the next.
 * Synthesize builds a fresh Synth, lets SeatBand put every instrument on its own channel and
 * balance it by a trial note, then sorts the starts and ends of the notes by frame. It renders up
 * to a change before applying it, because a change affects only the frames rendered after it. The
 * trials must come before the real notes, as they sound on the same synth.
 */
#include "content/music/Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/Error.h"

namespace content {
namespace {

using engine::Error;

constexpr int kDrumBank = 128;
// SeatBand uses one channel per instrument, so this bounds how many one call can take; beyond it
// the program selection in SetUp fails and throws.
constexpr int kChannels = 64;
constexpr int kVolume = 7, kPan = 10, kReverbSend = 91;
// A sung note ends this much early, so that the next one starts out of near silence.
constexpr double kBreath = 0.045;
constexpr double kTrialSeconds = 0.25;
// Envelope times are in cents of a second.
constexpr float kInstant = -11000, kQuickRelease = -4800;

// An instrument on its channel.
struct Part {
  int channel = 0;
  // One entry per note, repeats included, so the median that SeatBand takes leans towards the keys
  // played most.
  std::vector<int> keys;
  float gain = 0;
};

// FluidSynth with the sound font, of which it loads only the presets that it is given.
class Synth {
 public:
  // The settings have to be in place before the synth is created from them. A synth that could not
  // be created counts as a font that failed to load.
  Synth() {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.6);
    // The first one fills tables that all share, without a lock of its own.
    static std::mutex creation;
    const std::lock_guard lock(creation);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = synth_ ? fluid_synth_sfload(Get(), ZUB5_SOUND_FONT, 0) : FLUID_FAILED;
    if (font_ == FLUID_FAILED) throw Error("cannot load the sound font {}", ZUB5_SOUND_FONT);
  }

  void SetUp(int channel, const Score::Instrument& instrument) {
    if (fluid_synth_program_select(Get(), channel, font_, instrument.drum ? kDrumBank : 0,
                                   instrument.program) != FLUID_OK) {
      throw Error("cannot give channel {} the program {}", channel, instrument.program);
    }
    // This and the controllers below belong to the channel, so they hold for the trial note and
    // for all later ones.
    fluid_synth_set_gen(Get(), channel, GEN_STARTADDROFS, instrument.skip);
    // Full volume, so that Attenuate alone decides how far the channel is turned down.
    fluid_synth_cc(Get(), channel, kVolume, 127);
    // A pan of -1 gives 1, 0 gives 64 and 1 gives 127, within the controller's range.
    fluid_synth_cc(Get(), channel, kPan, static_cast<int>(64 + 63 * instrument.pan));
    fluid_synth_cc(Get(), channel, kReverbSend, static_cast<int>(127 * instrument.reverb));
  }

  void Attenuate(int channel, float gain) {
    // The generator counts in centibels: a gain of 0.5 becomes about 60, which is 6 dB down. A
    // gain above 1 would turn negative here, so SeatBand divides by the largest.
    fluid_synth_set_gen(Get(), channel, GEN_ATTENUATION, -200 * std::log10(gain));
  }

  void Strike(int channel, int key, int velocity, Touch touch) {
    fluid_synth_noteon(Get(), channel, key, velocity);
    // The voices exist only after the note-on, and must be changed before the next frames are
    // rendered.
    if (touch == Touch::Sung) Sharpen();
  }
  void Release(int channel, int key) { fluid_synth_noteoff(Get(), channel, key); }

  // Appends to the track until it has so many frames.
  void PlayUntil(Track& track, std::size_t frames) {
    const std::size_t start = track.size();
    // Several changes at one frame render nothing between them.
    if (2 * frames <= start) return;
    // The track holds two floats a frame. Left goes to the even places and right to the odd ones,
    // each with a stride of 2.
    track.resize(2 * frames);
    fluid_synth_write_float(Get(), static_cast<int>(frames - start / 2), &track[start], 0, 2, &track[start],
                            1, 2);
  }

  // How loud a note comes out, whatever the sound font's makers chose.
  float Try(int channel, int key, Touch touch) {
    Track trial;
    // Reverb is off during the trial, so that the level is that of the dry note.
    fluid_synth_reverb_on(Get(), -1, 0);
    Strike(channel, key, 100, touch);
    PlayUntil(trial, FramesIn(kTrialSeconds));
    const float level = LevelOf(trial);
    fluid_synth_all_sounds_off(Get(), channel);
    // Plays on after the cut, so that what still lingers ends up in this discarded track and not
    // in the next trial or the music. The level has been taken by then.
    PlayUntil(trial, FramesIn(kTrialSeconds) + 512);
    fluid_synth_reverb_on(Get(), -1, 1);
    return level;
  }

 private:
  fluid_synth_t* Get() const { return synth_.get(); }

  // Replaces the envelopes, and the presets' own reverb, of the notes that sound, among them the one just
  // struck.
  void Sharpen() {
    fluid_voice_t* voices[64] = {};
    fluid_synth_get_voicelist(Get(), voices, std::size(voices), -1);
    for (fluid_voice_t* voice : voices) {
      if (!voice) break;
      // These times are powers of two: -4800 / 1200 = -4, so the release takes 1/16 s, and the
      // attacks take under 2 ms. Notes struck earlier get the same values again, which changes
      // nothing for them.
      for (const auto& [generator, value] : {std::pair{GEN_VOLENVATTACK, kInstant},
                                             {GEN_MODENVATTACK, kInstant},
                                             {GEN_VOLENVRELEASE, kQuickRelease},
                                             {GEN_REVERBSEND, 0.0f}}) {
        fluid_voice_gen_set(voice, generator, value);
        // Setting a generator on a live voice has no effect until the voice recomputes what
        // depends on it.
        fluid_voice_update_param(voice, generator);
      }
    }
  }

  // Declared before the synth so that it is destroyed after it; the synth uses its settings until
  // it is deleted.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                           delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

std::map<std::string, Part> SeatBand(Synth& synth, const Score& score, std::span<const Score::Note> notes,
                                     Touch touch) {
  std::map<std::string, Part> parts;
  for (const Score::Note& note : notes) parts[note.instrument].keys.push_back(note.key);
  float most = 0;
  for (int channel = 0; auto& [name, part] : parts) {
    const Score::Instrument& instrument = score.instruments.at(name);
    synth.SetUp(part.channel = channel++, instrument);
    std::ranges::sort(part.keys);
    // The middle key stands for the whole part: of 60, 62, 67 and 72 it tries 67.
    const float level = synth.Try(part.channel, part.keys[part.keys.size() / 2], touch);
    // Also keeps the division below from running into zero.
    if (level < 1e-6f) throw Error("the instrument \"{}\" makes no sound at its pitch", name);
    // Two instruments at 0 dB that measure 0.1 and 0.2 get gains of 10 and 5. Divided by the
    // largest, these become 1 and 0.5, so the louder one is halved.
    part.gain = GainOf(instrument.level) / level;
    most = std::max(most, part.gain);
  }
  // A channel can only be turned down.
  for (const auto& [name, part] : parts) synth.Attenuate(part.channel, part.gain / most);
  return parts;
}

}  // namespace

Track Synthesize(const Score& score, std::span<const Score::Note> notes, Touch touch) {
  // The tail is counted even for a looping score, whose Length() leaves it out.
  const std::size_t frames = FramesIn(score.MusicLength() + score.tail);
  if (notes.empty()) return Track(2 * frames);
  Synth synth;
  const std::map<std::string, Part> parts = SeatBand(synth, score, notes, touch);

  // At one frame, what ends comes before what begins.
  std::multimap<std::pair<std::size_t, bool>, const Score::Note*> changes;
  for (const Score::Note& note : notes) {
    // At most half the note, so that a very short one still ends after it starts: a sung note of
    // 0.06 s stops after 0.03 s.
    const double breath = std::min(touch == Touch::Sung ? kBreath : 0.005, note.length / 2);
    changes.insert({{FramesIn(note.time), true}, &note});
    // Drums get no release and ring out by themselves.
    if (!score.instruments.at(note.instrument).drum)
      changes.insert({{FramesIn(note.time + note.length - breath), false}, &note});
  }

  Track track;
  track.reserve(2 * frames);
  for (const auto& [change, note] : changes) {
    // A change beyond the end must not make the track longer than its fixed size.
    synth.PlayUntil(track, std::min(change.first, frames));
    const int channel = parts.at(note->instrument).channel;
    change.second ? synth.Strike(channel, note->key, note->velocity, touch)
                  : synth.Release(channel, note->key);
  }
  // Lets the last notes and the reverb die away through the tail.
  synth.PlayUntil(track, frames);
  return track;
}

}  // namespace content
