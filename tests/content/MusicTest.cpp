/*
 * Reads scores, renders them to sound and measures the samples, to check that notes come when the
 * score says, at the right level, and the same after encoding. ReadScore flattens the text to
 * timed notes, Render makes the tracks, and EncodeOgg with Resources takes a track through the
 * decoder that the game uses. PowerOf and OnsetNear do the measuring for most tests. Tracks hold
 * two samples for each frame, hence the factors of 2 throughout.
 */
#include "content/music/Music.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "content/songs/Song.h"
#include "engine/core/Error.h"
#include "engine/io/Resources.h"
#include "engine/media/sound/AudioClip.h"
#include "engine/media/sound/Mixer.h"
#include "engine/media/sound/Samples.h"
#include "support/Paths.h"
#include "support/Streamed.h"
#include "support/TempDir.h"

namespace content {
namespace {

using namespace engine;
using testing::ElementsAre;

struct MusicTest : testing::Test {
  Score Read(const std::string& text) { return ReadScore(job, Json::Parse(text, "tune.json")); }

  // The job is built from the folders, so they must stay declared before it.
  const Folders folders{Path(test::FixturePath("")) / "../../content"};
  Job job{folders};
};

// The mean square of the samples of both channels. The whole span must lie inside the track, and
// seconds must not be zero.
double PowerOf(const Track& track, double from, double seconds) {
  const auto begin = track.begin() + 2 * FramesIn(from), end = begin + 2 * FramesIn(seconds);
  return std::inner_product(begin, end, begin, 0.0) / static_cast<double>(end - begin);
}

// Where, within 30 ms of `near`, the sound first comes to within 12 dB of the note's body.
double OnsetNear(const Track& track, double near) {
  // The body is measured from 30 to 70 ms after the expected start, past the attack. A drop of 12
  // dB is a sixteenth of the power.
  const double body = PowerOf(track, near + 0.03, 0.04);
  // The search reads from 17 ms before the expected start, so that start may not be nearer than
  // this to the beginning of the track. It moves in steps of 0.5 ms; if nothing is loud enough it
  // ends 30 ms late, outside the tolerance of the tests.
  double time = near - 0.015;
  while (time < near + 0.03 && PowerOf(track, time - 0.002, 0.002) < body / 16) time += 0.0005;
  return time;
}

TEST_F(MusicTest, SectionsPhrasesAndSwingFlattenToTimedNotes) {
  // At tempo 60 a beat is a second. In A minor, degree 1 is key 69 and 3 is 72; swing 0.2 moves
  // the offbeat from 0.5 to 0.6 s. In up+1 each degree is one higher, giving 71 and 74. The raised
  // 7 with a comma is 68, just below the tonic. Section b sings 8, which is 81, plus the
  // transposition of 2: 83, at 4 s and again at 8 s.
  const Score score = Read(R"({"tempo": 60, "key": "A", "mode": "minor", "swing": 0.2,
    "singers": {"me": {"voice": "fox", "side": "player", "second": true}}, "phrases": {"up": "1:.5 3"},
    "sections": {"a": {"bars": 1, "chords": "1:2 5M:2", "band": {"bass": "3--- ---- ---- ----"},
                       "sing": {"me": "up up+1 r #7, |"}, "events": [[1, "Flash", 2]]},
                 "b": {"like": "a", "transpose": 2, "band": {}, "sing": {"me": "8"}}},
    "order": "a b*2"})");
  std::vector<std::pair<int, long>> sung;
  for (const auto& note : score.sung) sung.emplace_back(note.key, std::lround(note.time * 10));
  using Tone = std::pair<int, long>;
  EXPECT_THAT(sung, ElementsAre(Tone(69, 0), Tone(72, 6), Tone(71, 10), Tone(74, 16), Tone(68, 30),
                                Tone(83, 40), Tone(83, 80)));
  EXPECT_EQ(score.sung[0].phrase, score.sung[1].phrase);
  EXPECT_NE(score.sung[1].phrase, score.sung[2].phrase);
  EXPECT_TRUE(score.sung[0].player && score.sung[0].second);
  // One long bass hit becomes two notes, as the chord changes under it: the third of A minor is
  // 36, that of E major 44. Section b has an empty band, which replaces the one of a, so it adds
  // none.
  ASSERT_EQ(score.band.size(), 2u);
  EXPECT_EQ(std::pair(score.band[0].key, score.band[1].key), std::pair(36, 44));
  // Section b takes over the event of a. The third section starts at 8 s, and beat 1 of it is at
  // 9.
  EXPECT_EQ(score.events.at(2).time, 9);
  EXPECT_EQ(score.events.at(2).value1, "2");
  // Three bars of four seconds, and a tail of 3 s for a score that asks for no other.
  EXPECT_EQ(score.Length(), 15);
}

TEST_F(MusicTest, AMistakeNamesItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("play": {"bell": "1 2 3 |"})", "after 3 beats"},
      {R"("play": {"bell": "1 hook"})", "cannot read \"hook\""},
      {R"("play": {"bell": "1:0"})", "cannot read"},
      {R"("play": {"kazoo": "1"})", "no instrument"},
      {R"("bars": 1, "play": {"bell": "1:5"})", "do not fit"},
      {R"("bars": 1, "groove": "polka")", "no groove"},
      {R"("bars": 1, "band": {"kick": "x?"})", "a pattern is"},
      {R"("phrases": {"a": "a"}, "play": {"bell": "a"})", "contains itself"},
      {R"("sections": {"a": {"like": "a"}}, "order": "a")", "like itself"},
      {R"("key": "H")", "expected a key"},
      {R"("tempi": 3)", "unknown member"},
  };
  for (const auto& [members, problem] : cases) {
    EXPECT_THAT([&] { Read("{\n" + members + "}"); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex("tune.json:2:.*" + problem)));
  }
}

TEST_F(MusicTest, EveryVoiceIsHeardWithinTenMillisecondsOfItsNotes) {
  for (const std::string voice :
       {"fox", "owl", "reed", "growl", "buzz", "horn", "pipe", "doo", "robot", "twang"}) {
    // The rest at the start gives OnsetNear room before the first note, and the tail gives it room
    // after the last.
    const Score score =
        Read(R"({"tempo": 133, "swing": 0.1, "tail": 0.2, "singers": {"a": {"side": "player", "voice": ")" +
             voice + R"("}}, "sing": {"a": "r 5,:.5 6, 7, 1 1 2 3 4:2 4:.5 5 6 7 8 9 10 r 1"}})");
    const Track vocals = Render(score).vocals;
    for (const auto& note : score.sung)
      EXPECT_NEAR(OnsetNear(vocals, note.time), note.time, 0.01) << voice << " " << note.key;
  }
}

TEST_F(MusicTest, TheBuiltInSongsAreHeardOnTimeAsTheGameDecodesThem) {
  const test::TempDir dir;
  const auto files = std::make_shared<Resources>(dir.Path());
  for (const std::string name : {"tutorial", "lanternlight", "sidestep", "undertow"}) {
    const Score score = ReadScore(job, job.ReadJson(Song::ScoreIn("songs/" + name)));
    dir.Write(name + ".ogg", EncodeOgg(Render(score).vocals));
    const auto samples = files->Load<AudioClip>(name)->Decoded();
    // Encoding may cost or add a single frame, no more.
    ASSERT_NEAR(samples->FrameCount(), FramesIn(score.Length()), 1);
    while (std::ssize(samples->Ready()) < 2 * samples->FrameCount()) std::this_thread::yield();
    // Decoding goes on while the samples are already in use, so the copy is taken only after the
    // wait above has seen all of them.
    const Track vocals(samples->Ready().begin(), samples->Ready().end());
    // The latest end of the notes so far. A note that starts before it is not checked, but still
    // counts towards it; the 1 ms of slack lets through a note that starts just as another ends.
    // Shadow notes are passed over entirely.
    double busyUntil = 0;
    for (const auto& note : score.sung) {
      if (note.shadow) continue;
      // Under another singer's note, an onset does not show in the level.
      if (note.time > busyUntil - 0.001) {
        EXPECT_NEAR(OnsetNear(vocals, note.time), note.time, 0.01) << name << " " << note.key;
      }
      busyUntil = std::max(busyUntil, note.time + note.length);
    }
  }
}

TEST_F(MusicTest, EveryGrooveIsAsLoudAsAskedAndDoesNotClip) {
  const Json grooves = job.ReadJson("music/grooves.json");
  Json sections;
  std::string names;
  // Each groove becomes a section of one bar under its own name, so a groove added to the file is
  // tested without a change here.
  for (const auto& [name, patterns] : grooves.Members()) {
    sections.Set(name, Json::Object{{"bars", 1}, {"groove", name}, {"sing", Json::Object{{"a", "1 3 5 r"}}}});
    names += name + " ";
  }
  const Track mixed =
      Render(Read(R"({"tempo": 180, "singers": {"a": {"side": "player", "voice": "fox"}}, "order": ")" +
                  names + R"(", "sections": )" + sections.Dump() + "}"))
          .Mixed();
  EXPECT_NEAR(20 * std::log10(LevelOf(mixed)), -16, 1.5);
  // Both the highest and the lowest sample count, as a wave can clip on either side.
  EXPECT_LT(std::max(std::ranges::max(mixed), -std::ranges::min(mixed)), 0.9);
}

TEST_F(MusicTest, ALoopRingsOnIntoItsStartAndAlwaysGivesTheSameBytes) {
  // The note is on the last of four beats, from 1.5 to 2 s, so what rings on after it has to be
  // mixed into the start.
  const Score score = Read(R"({"loop": true, "play": {"vibes": "r:3 1:1"}})");
  const Track track = Render(score).Mixed();
  // A loop gets no tail: its four beats are exactly 2 s.
  ASSERT_EQ(track.size(), 2 * FramesIn(2));
  EXPECT_GT(PowerOf(track, 0, 0.01), PowerOf(track, 1.99, 0.01) / 2);
  EXPECT_TRUE(EncodeOgg(track) == EncodeOgg(Render(score).Mixed()));
}

// A song's track is streamed as it plays: resumed anywhere, and looped, it is what the whole track is there.
TEST_F(MusicTest, ASongsTrackStreamsAsItDecodesWhole) {
  const test::TempDir dir;
  const Score score = ReadScore(job, job.ReadJson(Song::ScoreIn("songs/tutorial")));
  dir.Write("tutorial.ogg", EncodeOgg(Render(score).Mixed()));
  const auto clip = std::make_shared<Resources>(dir.Path())->Load<AudioClip>("tutorial");
  ASSERT_TRUE(clip->IsStreamed());
  // The last start is a second before the end, so the comparison runs over the loop.
  for (const double from : {0.0, 7.77, clip->Length() - 1}) EXPECT_TRUE(test::StreamsAsWhole(clip, from, 5));
}

// The calibration line falls from 200 to -200 in 2 s at an even pace, so it crosses the middle 1 s into each
// fall; the panel restarts the sound every fourth fall, and the sound loops in between. Its one tick must
// start there, as the game decodes it, and its loop must last exactly one fall.
TEST_F(MusicTest, TheCalibrationTickComesAsTheFallingLineCrossesTheMiddle) {
  constexpr double kFall = 2, kMiddle = 1;
  const test::TempDir dir;
  const Score score = ReadScore(job, job.ReadJson("resources/Sounds/soundTest.score.json"));
  dir.Write("soundTest.ogg", EncodeOgg(Render(score).Mixed()));
  const auto samples = std::make_shared<Resources>(dir.Path())->Load<AudioClip>("soundTest")->Decoded();
  // No frame of slack here: an error in the length would add up with each loop until the sound
  // restarts.
  ASSERT_EQ(samples->FrameCount(), FramesIn(kFall));
  while (std::ssize(samples->Ready()) < 2 * samples->FrameCount()) std::this_thread::yield();
  const Track tick(samples->Ready().begin(), samples->Ready().end());

  // The tolerance is 3 ms, tighter than the 10 ms for sung notes.
  EXPECT_NEAR(OnsetNear(tick, kMiddle), kMiddle, 0.003);
  // Nothing else is heard that a player could tap to: the loop is near silent a little before the tick, and
  // from the start of the fall until then.
  const double body = PowerOf(tick, kMiddle + 0.005, 0.03);
  // Looks at windows of 10 ms, each of which must be 30 dB below the tick. Stopping 20 ms early
  // keeps the attack out of the last one.
  for (double time = 0; time < kMiddle - 0.02; time += 0.01) {
    EXPECT_LT(PowerOf(tick, time, 0.01), body / 1000) << time;
  }
  // The tick must have died away by the end, 20 dB down, so that it does not sound on over the
  // loop.
  EXPECT_LT(PowerOf(tick, kFall - 0.3, 0.3), body / 100);
}

}  // namespace
}  // namespace content
