/*
 * Mixes voices into stereo, with the main thread and the device's thread joined by a ring of
 * commands. Flush copies commands in and publishes them through `written_`; Render obeys them,
 * publishes `obeyed_`, and then mixes. A command's number is its place in the whole sequence,
 * which tells the main thread when a voice has begun and when its sound may be let go. The device
 * holds plain pointers, kept valid by the main thread's shared ones.
 */
#include "engine/media/sound/Mixer.h"

namespace engine {
namespace {

// A change of volume takes about 4 ms, which is too short to hear and too long to click.
constexpr int kRampFrames = 192;

// Leaves quiet sound alone and bends what is loud towards full scale.
float Limit(float sample) {
  constexpr float kKnee = 0.8f;
  const float over = std::abs(sample) - kKnee;
  // Full scale, 1.0, comes out at about 0.95. The curve leaves the knee with slope 1, so there is
  // no corner to hear.
  return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

std::optional<int> Mixer::Start(std::shared_ptr<Samples> samples, double fromSeconds, float volume,
                                bool loop) {
  // The plain pointer is taken before the move below empties `samples`.
  const Sounding state{
      .samples = samples.get(), .frame = Samples::FrameAt(fromSeconds), .volume = volume, .loop = loop};
  return Start(std::move(samples), state);
}

std::optional<int> Mixer::Start(std::shared_ptr<SampleStream> stream, float volume, bool loop) {
  const Sounding state{.stream = stream.get(), .frame = stream->From(), .volume = volume, .loop = loop};
  return Start(std::move(stream), state);
}

std::optional<int> Mixer::Start(std::shared_ptr<void> held, const Sounding& state) {
  // A voice is free again right after Stop, even if the device has not obeyed yet, because
  // commands keep their order.
  const auto voice = std::ranges::find(voices_, nullptr, &Voice::held);
  if (voice == voices_.end()) return std::nullopt;
  const int index = static_cast<int>(voice - voices_.begin());
  // Must precede Send, which moves the next number on.
  voice->startCommand = NextCommand();
  Send({Command::Kind::Start, index, state});
  voice->held = std::move(held);
  return index;
}

void Mixer::Adjust(int voice, float volume, bool loop) {
  Send({Command::Kind::Adjust, voice, {.volume = volume, .loop = loop}});
}

void Mixer::Stop(int voice) {
  // Carries the number that the Stop below will get. The device may read the sound until `obeyed_`
  // has passed it.
  retiring_.emplace_back(NextCommand(), std::move(voices_[voice].held));
  Send({Command::Kind::Stop, voice});
}

void Mixer::Flush() {
  const std::size_t obeyed = obeyed_.load(std::memory_order_acquire);
  std::size_t written = written_.load(std::memory_order_relaxed);
  // With 1500 written and 600 obeyed, 124 of the 1024 places are free. What does not fit waits for
  // the next Flush.
  const auto count = std::min(unsent_.size(), kRingSize - (written - obeyed));
  for (const Command& command : std::span(unsent_).first(count)) ring_[written++ % kRingSize] = command;
  unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(count));
  // Published once, after the copying, so the device sees the batch as a whole.
  written_.store(written, std::memory_order_release);
  while (!retiring_.empty() && retiring_.front().first < obeyed) retiring_.pop_front();
}

std::optional<double> Mixer::StartedAt(int voice) const {
  // Until the start is obeyed, `startedAt` may still be that of the voice's previous sound.
  if (obeyed_.load(std::memory_order_acquire) <= voices_[voice].startCommand) return std::nullopt;
  return static_cast<double>(voices_[voice].startedAt) / Samples::kRate;
}

void Mixer::Render(std::span<float> output, double now) {
  const auto frames = std::ssize(output) / 2;
  clock_.Observe(now, static_cast<double>(mixed_) / Samples::kRate,
                 static_cast<double>(frames) / Samples::kRate);

  std::ranges::fill(output, 0.f);
  const std::size_t written = written_.load(std::memory_order_acquire);
  for (std::size_t next = obeyed_.load(std::memory_order_relaxed); next < written; ++next) {
    Obey(ring_[next % kRingSize], output);
  }
  // Only now, with stopped voices faded and cleared, may Flush let go of their sound.
  obeyed_.store(written, std::memory_order_release);

  for (Voice& voice : voices_) Mix(voice, output);
  for (float& sample : output) sample = Limit(sample);
  mixed_ += frames;
}

void Mixer::Obey(const Command& command, std::span<float> output) {
  Voice& voice = voices_[command.voice];
  // A Stop carries the default volume of 0, which is what makes its last Mix fade out.
  voice.state.volume = command.state.volume;
  switch (command.kind) {
    case Command::Kind::Start:
      voice.state = command.state;
      // A sound from its very start keeps its attack; one entered midway fades in, or it would
      // click.
      voice.gain = voice.state.frame == 0 ? voice.state.volume : 0;
      voice.startedAt = mixed_;
      break;
    case Command::Kind::Adjust: voice.state.loop = command.state.loop; break;
    case Command::Kind::Stop:
      // Fades into the start of this buffer, over at most 192 frames of two samples.
      Mix(voice, output.first(std::min<std::size_t>(output.size(), 2 * kRampFrames)));
      voice.state = {};
      break;
  }
}

void Mixer::Mix(Voice& voice, std::span<float> output) const {
  Sounding& state = voice.state;
  if (!state.samples && !state.stream) return;
  const std::int64_t frames = state.stream ? state.stream->FrameCount() : state.samples->FrameCount();
  for (std::size_t at = 0; at + 1 < output.size(); at += 2, ++state.frame) {
    // `frame` is the place in the clip and wraps, while `played` counts on through a stream's
    // loops.
    if (state.loop && state.frame >= frames) state.frame = 0;
    // From 0 to 1 takes 192 frames.
    voice.gain += std::clamp(state.volume - voice.gain, -1.f / kRampFrames, 1.f / kRampFrames);
    // Past its end a sound is silent, but keeps its voice until Stop.
    const std::int16_t* const frame = state.frame < frames ? Take(state) : nullptr;
    if (!frame) continue;
    output[at] += frame[0] * voice.gain / 32768;
    output[at + 1] += frame[1] * voice.gain / 32768;
  }
  if (state.stream) state.stream->Played(state.played);
}

const std::int16_t* Mixer::Take(Sounding& state) const {
  if (state.stream) {
    const std::int16_t* frame = state.stream->Frame(state.played);
    if (!frame && awaitDecoding_) {
      state.stream->Played(state.played);
      state.stream->Await(state.played);
      frame = state.stream->Frame(state.played);
    }
    // Counts on even without a frame, so a late stream skips instead of falling behind.
    ++state.played;
    return frame;
  }
  if (awaitDecoding_) state.samples->Await(state.frame);
  // Frame 10 is samples 20 and 21, so at least 22 must be ready.
  const std::span<const std::int16_t> ready = state.samples->Ready();
  // What has not been decoded in time is skipped, so that tracks stay together.
  return 2 * state.frame + 1 < std::ssize(ready) ? &ready[2 * state.frame] : nullptr;
}

}  // namespace engine
