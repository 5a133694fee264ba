#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/media/sound/DeviceClock.h"
#include "engine/media/sound/SampleStream.h"
#include "engine/media/sound/Samples.h"

namespace engine {

// Adds up the voices for a sound device. The main thread sends commands through a ring, and all that one
// Flush hands over take effect at the same sample. Render never allocates, waits or reads a file, unless it
// is told to wait for decoding: a device on a virtual clock, which may run ahead of any decoder, is.
class Mixer {
 public:
  static constexpr int kVoices = 48;

  enum class Decoding { Skipped, Awaited };
  // What has not been decoded in time is skipped, so that tracks stay together, or else awaited.
  explicit Mixer(Decoding late = Decoding::Skipped) : awaitDecoding_(late == Decoding::Awaited) {}

  // Main thread. Start answers a free voice, or nothing when all are taken; a voice is taken until its Stop.
  std::optional<int> Start(std::shared_ptr<Samples> samples, double fromSeconds, float volume, bool loop);
  // From where the stream begins.
  std::optional<int> Start(std::shared_ptr<SampleStream> stream, float volume, bool loop);
  void Adjust(int voice, float volume, bool loop);
  void Stop(int voice);
  void Flush();
  // The moment of the mixed sound, in seconds, at which the voice began; nothing before it has.
  std::optional<double> StartedAt(int voice) const;
  const DeviceClock& Clock() const { return clock_; }

  // Device thread: fills an interleaved stereo buffer at steady time `now`.
  void Render(std::span<float> output, double now);

 private:
  struct Sounding {
    const Samples* samples = nullptr;
    SampleStream* stream = nullptr;
    std::int64_t frame = 0;
    // The frames taken from the stream.
    std::int64_t played = 0;
    float volume = 0;
    bool loop = false;
  };

  struct Command {
    enum class Kind { Start, Adjust, Stop } kind;
    int voice;
    Sounding state;
  };

  struct Voice {
    // Main thread: the samples or the stream.
    std::shared_ptr<void> held;
    std::size_t startCommand = 0;
    // Device thread.
    Sounding state;
    float gain = 0;
    std::atomic<std::int64_t> startedAt = 0;
  };

  static constexpr std::size_t kRingSize = 1024;

  std::optional<int> Start(std::shared_ptr<void> held, const Sounding& state);
  void Send(const Command& command) { unsent_.push_back(command); }
  std::size_t NextCommand() const { return written_.load(std::memory_order_relaxed) + unsent_.size(); }
  void Obey(const Command& command, std::span<float> output);
  void Mix(Voice& voice, std::span<float> output) const;
  const std::int16_t* Take(Sounding& state) const;

  std::array<Voice, kVoices> voices_;
  std::vector<Command> unsent_;
  // Samples that the device may still be reading, until it has obeyed that command.
  std::deque<std::pair<std::size_t, std::shared_ptr<void>>> retiring_;

  std::array<Command, kRingSize> ring_;
  std::atomic<std::size_t> written_ = 0;
  std::atomic<std::size_t> obeyed_ = 0;

  std::int64_t mixed_ = 0;
  DeviceClock clock_;
  bool awaitDecoding_;
};

}  // namespace engine
