/*
 * Runs a world at 120 frames a second on a virtual clock while a simulated device pulls buffers
 * from the mixer, slightly fast and with jitter. It compares the time that the song reports with
 * the position that the device has reached, and gives the 99th percentile of the differences in
 * milliseconds.
 */
#include <algorithm>

#include "Figure.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/media/sound/Mixer.h"
#include "engine/media/sound/Sound.h"
#include "engine/scene/Host.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// The song clock against what a simulated device is truly playing, over a song of two minutes.
double ClockErrorMs() {
  constexpr int kBuffer = 1024;
  constexpr double kPeriod = double{kBuffer} / Samples::kRate;
  constexpr double kPace = 1.001;
  constexpr float kJitter = 0.002f;
  constexpr int kSongSeconds = 120;

  VirtualClock clock;
  Host host;
  World world(clock, host, 1);
  const auto mixer = std::make_shared<Mixer>();
  Service<Sound>().Connect(mixer);
  auto& song = Object::Create("Song").Add<AudioSource>();
  song.SetClip(AudioClip::FromSamples(std::vector(kSongSeconds * Samples::kRate, 0.5f), 1, Samples::kRate));

  std::vector<float> buffer(2 * kBuffer);
  std::vector<double> errors;
  std::optional<double> firstSound;
  double callbackAt = 0;
  for (int frame = 0, callbacks = 0; frame < kSongSeconds * 120; ++frame) {
    clock.Advance(1.0 / 120);
    // Jitter is added to each callback's ideal time and not to the previous callback, so it never
    // accumulates.
    for (; callbackAt <= clock.Seconds();
         callbackAt = ++callbacks * kPeriod / kPace + random::Between(-kJitter, kJitter)) {
      mixer->Render(buffer, callbackAt);
      // The clip is a constant 0.5, so the first non-zero sample marks the song's start, counted
      // in the device's own time.
      if (!firstSound && buffer[0] != 0) firstSound = callbacks * kPeriod;
    }
    world.RunFrame();
    if (frame == 120) song.Play();
    // A buffer is taken to be heard one period after its callback, hence the subtraction.
    const double truth = firstSound ? std::max(0.0, clock.Seconds() * kPace - kPeriod - *firstSound) : 0;
    if (song.IsPlaying()) errors.push_back(std::abs(song.Time() - truth) * 1000);
  }
  std::ranges::sort(errors);
  return errors[errors.size() * 99 / 100];
}

const bench::Figure kFigure("clock_error_ms", ClockErrorMs);

}  // namespace
