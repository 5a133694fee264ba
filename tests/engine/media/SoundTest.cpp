/*
 * Plays clips through the mixer while the test takes the place of the audio device. The fixture's
 * Run steps the world and calls Render whenever a block falls due, gathering the output in heard;
 * world.Run steps the world alone, which is how a lost or stalled device is acted out. Time as the
 * source reports it trails the clock by about 0.035 seconds, hence that number in the
 * expectations. Other tests measure the heap, compare streamed with whole clips, and drive a video
 * player on the same kind of world.
 */
#include "engine/media/sound/Sound.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "encode/Encode.h"
#include "engine/core/Time.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/media/sound/Mixer.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/render/DrawList.h"
#include "support/LogCapture.h"
#include "support/Streamed.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Counted in frames; a block takes twice as many floats, left and right in turn.
constexpr int kBuffer = 1024;

// Two seconds of a wave that repeats no sample soon, on one channel only.
Ref<AudioClip> Wave(int channel) {
  // Two seconds of two channels make the factor 4. The channel not asked for stays zero, so two
  // such clips played together give equal ears only when they are in step.
  std::vector<float> samples(4 * Samples::kRate);
  for (std::size_t at = channel; at < samples.size(); at += 2)
    samples[at] = static_cast<float>(at / 2 % 997) / 2000;
  return AudioClip::FromSamples(std::move(samples), 2, Samples::kRate);
}

// One second of 8-bit mono at 8000 Hz, at half of full scale.
std::string Hum() {
  using namespace std::string_literals;
  // The sizes are stored low byte first: \x40\x1F is 8000, and \x64\x1F is 8036, the data plus the
  // 36 header bytes that follow the size field. The s suffix keeps the zeros from ending the
  // string.
  const std::string header =
      "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s;
  // 8-bit WAV samples are unsigned around 128, so 0xC0, or 192, is (192 - 128) / 128 = 0.5.
  return header + std::string(8000, '\xC0');
}

// 16-bit WAV of a tone under a noise that repeats nowhere, so that a frame out of place shows.
std::string WaveFile(int channels, int rate, double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t bytes = 2 * channels * frames;
  std::string file = "RIFF";
  // Appends the low byte first, as WAV requires: put(8000, 4) adds 40 1F 00 00.
  const auto put = [&file](std::uint32_t value, int size) {
    for (int at = 0; at < size; ++at) file += static_cast<char>(value >> (8 * at));
  };
  // The RIFF size leaves out the first 8 bytes of the file, which makes it the data plus 36.
  put(36 + bytes, 4);
  file += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(2 * channels * rate, 4);
  put(2 * channels, 2);
  put(16, 2);
  file += "data";
  put(bytes, 4);
  std::uint32_t noise = 1;
  for (std::uint32_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      // The multiplication wraps around in unsigned arithmetic. The top 12 bits, less 2048, give
      // -2048 to 2047, so with the tone of 8000 the sum stays well inside 16 bits.
      noise = noise * 1664525 + 1013904223;
      put(static_cast<std::uint16_t>(std::lrint(8000 * std::sin(frame * (channel + 1) * 0.01) +
                                                static_cast<int>(noise >> 20) - 2048)),
          2);
    }
  }
  return file;
}

// The heap in use, including what is mapped on its own, as large blocks are.
std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

// Plays the device's part, on the world's clock.
struct SoundTest : testing::Test {
  SoundTest() { Service<Sound>().Connect(mixer); }

  AudioSource& Source(const Ref<AudioClip>& clip) {
    auto& source = Object::Create("Speaker").Add<AudioSource>();
    source.SetClip(clip);
    // Decoding goes on while this thread waits. Ready grows to two samples for each frame, and
    // waiting for all of them keeps the rendered output from depending on how fast the decoder is.
    while (std::ssize(clip->Decoded()->Ready()) < 2 * clip->Decoded()->FrameCount())
      std::this_thread::yield();
    return source;
  }

  // The length of heard is also the device's position: the next block is due at its frame count
  // divided by the rate. Blocks are rendered until that time passes the world's clock, and then
  // the world moves one step. Anything that skips device time must lengthen heard to match, or the
  // missed blocks are rendered late.
  void Run(double seconds) {
    // Repeatedly subtracting 0.01 leaves a tiny remainder, which must not buy one more frame.
    for (; seconds > 1e-6; seconds -= 0.01) {
      for (double due; (due = heard.size() / 2.0 / Samples::kRate) <= world.clock.Seconds();) {
        heard.resize(heard.size() + 2 * kBuffer);
        mixer->Render(std::span(heard).last(2 * kBuffer), due);
      }
      world.Frame();
    }
  }

  // Declared first, so that it is built before the mixer is connected and destroyed after it.
  test::TestWorld world;
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
  std::vector<float> heard;
};

TEST_F(SoundTest, TwoTracksStayAlignedThroughPauseAndBackground) {
  AudioSource &left = Source(Wave(0)), &right = Source(Wave(1));
  Run(0.1);
  left.Play();
  right.Play();
  Run(0.5);
  EXPECT_NEAR(left.Time(), 0.5 - 0.035, 0.02) << "less the time to reach the ear";

  left.Pause();
  right.Pause();
  const double pausedAt = left.Time();
  Run(0.3);
  EXPECT_EQ(heard.back(), 0);
  // Going to the background and back must not resume a voice that was paused by hand.
  world.world.SetBackground(true);
  world.world.SetBackground(false);
  EXPECT_EQ(left.Time(), pausedAt);

  // Resumed in the other order than they were paused, which must not shift one against the other.
  right.Resume();
  left.Resume();
  Run(0.3);
  world.world.SetBackground(true);
  Run(0.3);
  EXPECT_EQ(heard.back(), 0);
  world.world.SetBackground(false);
  Run(0.3);
  // Two stretches of 0.3 seconds were played since the pause, and each start costs 0.035 anew,
  // hence 0.6 - 0.07.
  EXPECT_NEAR(left.Time(), pausedAt + 0.6 - 0.07, 0.03);
  EXPECT_EQ(left.Time(), right.Time());
  // Three places from the end is the same ear one frame earlier; a difference shows that the wave
  // is moving and not held at one value.
  EXPECT_NE(heard.back(), heard[heard.size() - 3]);
  for (std::size_t at = 0; at < heard.size(); at += 2) ASSERT_EQ(heard[at], heard[at + 1]) << at;
}

TEST_F(SoundTest, PlaysOnToItsLengthWhenTheDeviceIsGone) {
  const test::LogCapture log;
  AudioSource& source = Source(Wave(0));
  // Resume on a source that was never played starts nothing.
  source.Resume();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Run(0.5);
  // No block is rendered from here on, yet the time must go on by the world's clock.
  world.Run(1);
  EXPECT_NEAR(source.Time(), 1.47, 0.03);
  EXPECT_NE(log.Text().find("device is gone"), std::string::npos);
  world.Run(1);
  EXPECT_FALSE(source.IsPlaying());
  // The time stops exactly at the length, although 2.5 seconds have passed.
  EXPECT_EQ(source.Time(), 2);
  source.SetClip(nullptr);
  EXPECT_EQ(source.Time(), 0);
}

// A song's tracks are the largest things in memory; once it has ended nothing may keep them.
TEST_F(SoundTest, ASongsSamplesAreFreedWhenItEnds) {
  for (const std::string_view end : {"clip removed", "bundle closed", "speaker gone"}) {
    WriteBundle(world.resources / "song", {{"Inst.wav", Hum()}});
    const auto bundle = Bundle::Open(world.resources / "song");
    // A handle, because one of the endings destroys the object and the source with it.
    Handle<AudioSource> source = Object::Create("Speaker").Add<AudioSource>();
    source->SetClip(bundle->Load<AudioClip>("Inst"));
    source->Play();
    Run(0.3);
    // A weak pointer does not keep the samples alive, so it expires once the last owner lets go.
    // The clip lasts a second and is 0.3 in, so the ending under test is what frees them.
    const std::weak_ptr<Samples> samples = source->Clip()->Decoded();
    if (end == "clip removed") source->SetClip(nullptr);
    if (end == "bundle closed") bundle->Close();
    if (end == "speaker gone") source->Owner().Destroy();
    Run(0.1);
    EXPECT_TRUE(samples.expired()) << end;
    EXPECT_TRUE(!source || !source->IsPlaying()) << end;
  }
}

// A song's track may last many minutes; only a few seconds of it are decoded at a time.
TEST_F(SoundTest, ALongTrackHoldsAFewSecondsWhilePlayingAndNothingOnceEnded) {
  world.resources.Write("Long.wav", WaveFile(1, 8000, 10 * 60));
  world.resources.Write("Song.wav", WaveFile(2, 22050, 12));
  // Less what the device has heard, which this test keeps.
  const auto held = [this, before = HeapInUse()] {
    return HeapInUse() - before - static_cast<std::int64_t>(heard.capacity() * sizeof(float));
  };
  AudioSource& track = Object::Create("Speaker").Add<AudioSource>();
  Ref<AudioClip> clip = Service<Resources>().Load<AudioClip>("Long");
  // Taken after loading but before playing, so that the encoded file, 9.6 million bytes of
  // samples, is not counted as decoded sound.
  const std::int64_t encoded = held();
  // The exchange empties the local reference, so this test does not itself keep the clip alive.
  track.SetClip(std::exchange(clip, nullptr));
  track.SetLoop(true);
  track.Play();
  for (int second = 0; second < 8; ++second) {
    Run(1);
    EXPECT_LT(held() - encoded, 2 << 20) << second;
  }
  EXPECT_NEAR(track.Time(), 8 - 0.035, 0.03);

  clip = Service<Resources>().Load<AudioClip>("Song");
  track.SetClip(nullptr);
  Run(0.1);
  // The long track has been removed and given a tenth of a second to go, so it does not blur the
  // new baseline.
  const std::int64_t songEncoded = held();
  track.SetClip(std::exchange(clip, nullptr));
  track.SetLoop(false);
  track.Play();
  Run(12.5);
  EXPECT_FALSE(track.IsPlaying());
  EXPECT_EQ(track.Time(), track.Clip()->Length());
  EXPECT_LT(held() - songEncoded, 64 << 10) << "the ended track's samples are freed";
}

// However a streamed voice starts, it sounds as the whole clip would from there, to the sample, on through
// its loop and as far as several windows ahead.
TEST(SampleStream, SoundsAsTheWholeClipFromAnyStartAndAcrossTheLoop) {
  test::TestWorld world;
  struct Case {
    int channels;
    int rate;
  };
  for (const Case& format :
       {Case{2, Samples::kRate}, Case{1, Samples::kRate}, Case{1, 44100}, Case{2, 22050}}) {
    // Each format overwrites the same file; the clip of the previous turn has gone out of scope by
    // then.
    world.resources.Write("Track.wav", WaveFile(format.channels, format.rate, 11));
    const auto clip = Service<Resources>().Load<AudioClip>("Track");
    ASSERT_TRUE(clip->IsStreamed());
    // The track lasts 11 seconds, so a start at 10.7 meets the loop after 0.3.
    for (const double from : {0.0, 0.26, 5.3, 10.7}) {
      EXPECT_TRUE(test::StreamsAsWhole(clip, from, 10))
          << format.channels << " channels at " << format.rate << " Hz";
    }
  }
}

TEST_F(SoundTest, IsHeardAgainAfterTheDeviceHasStalled) {
  AudioSource &left = Source(Wave(0)), &right = Source(Wave(1));
  left.Play();
  right.Play();
  Run(0.3);
  world.Run(0.7);
  ASSERT_FALSE(Service<Sound>().IsAudible());

  const double before = left.Time();
  // 0.3 seconds were played and 0.7 missed. One second of zeros brings the device's position level
  // with the clock, so the next block is due now.
  heard.assign(2 * Samples::kRate, 0);  // The device does not make up for what it missed.
  Run(0.5);
  EXPECT_NEAR(left.Time(), before + 0.5 - 0.035, 0.02);
  EXPECT_NE(heard.back(), 0);
  EXPECT_EQ(heard.back(), heard[heard.size() - 2]);
}

// The mixer hears a clip as it was given, to within one step of its 16 bits.
TEST(AudioClip, KeepsItsSamplesToOneStep) {
  test::TestWorld world;
  constexpr int kFrames = 4800;
  struct Case {
    int channels;
    float amplitude;
  };
  // The faintest tone peaks at only 8 of the 32768 steps, where any coarser storage would show.
  for (const Case& tone : {Case{1, 0.25f}, Case{2, 0.5f}, Case{2, 0.79f}, Case{1, 1.f / 4096}}) {
    std::vector<float> samples;
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int channel = 0; channel < tone.channels; ++channel)
        samples.push_back(tone.amplitude *
                          std::sin(frame * (channel + 1) * 2 * 3.14159265 * 440 / Samples::kRate));
    }
    const auto clip = AudioClip::FromSamples(samples, tone.channels, Samples::kRate);
    const auto decoded = clip->Decoded();
    while (std::ssize(decoded->Ready()) < 2 * decoded->FrameCount()) std::this_thread::yield();

    Mixer mixer;
    mixer.Start(decoded, 0, 1, false);
    // This mixer is not connected to the Sound service, so the test itself calls Flush between
    // Start and Render.
    mixer.Flush();
    std::vector<float> heard(2 * kFrames);
    mixer.Render(heard, 0);
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int channel = 0; channel < 2; ++channel) {
        // For a mono clip the remainder is 0 for both ears, so each must hear the one channel.
        const float given = samples[frame * tone.channels + channel % tone.channels];
        ASSERT_NEAR(heard[2 * frame + channel], given, 1.f / 32768)
            << tone.channels << " channels at " << tone.amplitude << ", frame " << frame;
      }
    }
  }
}

TEST(AudioClip, IsResampledAndRefusedWhenDamaged) {
  test::TestWorld world;
  world.resources.Write("Hum.wav", Hum());
  world.resources.Write("Bad.ogg", "OggS and nothing more");
  const auto samples = Service<Resources>().Load<AudioClip>("Hum")->Decoded();
  EXPECT_EQ(samples->FrameCount(), Samples::kRate);
  // Samples lie in pairs, so the odd index 4001 is the right ear of frame 2000. Half of full scale
  // is 16384 of 32768.
  EXPECT_NEAR(samples->Ready()[4001], 16384, 1500);
  EXPECT_THROW(Service<Resources>().Load<AudioClip>("Bad"), Error);
}

TEST(VideoPlayer, KeepsItsTimeAndDecodesOnlyForDrawing) {
  test::TestWorld world;
  world.resources.Write("Screen.target.json", "{}");
  world.resources.Write("Bad.webm", "no video");
  world.resources.Write("Film.webm",
                        encode::EncodeVideo({16, 16, 10, 10, [](int) { return Picture(16, 16); }}));
  auto& player = world
                     .Make(R"({"components": {
      "VideoPlayer": {"clip": "Film", "target": "Screen", "playOnEnable": true}}})")
                     .Get<VideoPlayer>();
  world.Run(0.5);
  // With time scaled to 0 the second half-second adds nothing to the player's time.
  Time::SetScale(0);
  world.Run(0.5);
  EXPECT_NEAR(player.Time(), 0.5, 1e-3);
  // Playing alone draws nothing into the target; it is filled when BuildFrame asks for the
  // picture.
  EXPECT_TRUE(player.target->IsEmpty());
  DrawList list;
  BuildFrame(list);
  EXPECT_EQ(player.target->Size(), Vec2(16));

  Time::SetScale(1);
  world.Run(1);
  // Ten frames at 10 a second last one second, and the time stops there.
  EXPECT_EQ(player.Time(), 1);
  player.Owner().SetActive(false);
  EXPECT_EQ(player.Time(), 0);

  player.SetClip(Service<Resources>().Load<VideoClip>("Bad"));
  player.Owner().SetActive(true);
  // Enabling tries to play the damaged clip, which then counts as already ended: not playing, with
  // its time at its length.
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Time(), player.Length());
}

}  // namespace
}  // namespace engine
