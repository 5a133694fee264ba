/*
 * Renders scores into finished tracks and plans the jobs that write them as Ogg files. A song
 * yields an instrumental and a vocal file, while a lone score yields one file with both mixed.
 * Each track is synthesized, faded, looped if asked and levelled on its own, and then the two are
 * limited together.
 */
#include "content/music/Music.h"

#include <algorithm>

#include "content/music/Synthesizer.h"
#include "content/songs/Song.h"

namespace content {
namespace {

// Decibels by which each of two tracks stays below the whole.
constexpr float kShare = 2.5f;
constexpr double kFadeSeconds = 0.3;

// What rings on after the last bar is heard over the first.
void CloseLoop(Track& track, std::size_t frames) {
  // With 100 frames, sample 205 lands on sample 5. The modulus is even, so left stays left and
  // right stays right.
  for (std::size_t index = 2 * frames; index < track.size(); ++index)
    track[index % (2 * frames)] += track[index];
  track.resize(2 * frames);
}

void FadeOut(Track& track, std::size_t frames) {
  for (std::size_t index = 0; index < 2 * frames; ++index) {
    // Counts back from the end: the last frame is multiplied by 0, the one before it by 1 /
    // frames, and so on.
    track[track.size() - 1 - index] *= static_cast<float>(index / 2) / static_cast<float>(frames);
  }
}

Track Record(const Score& score, std::span<const Score::Note> notes, Touch touch, float loudness) {
  Track track = Synthesize(score, notes, touch);
  // Comes before the loop is closed, so it is the end of the ringing that fades and not the end of
  // the loop. The fade is never longer than the track.
  FadeOut(track, std::min(FramesIn(std::clamp(score.tail, 0.005, kFadeSeconds)), track.size() / 2));
  if (score.loop) CloseLoop(track, FramesIn(score.MusicLength()));
  SetLevel(track, loudness);
  return track;
}

void RecordSong(Job& job, const Path& folder) {
  const engine::Json source = job.ReadJson(Song::ScoreIn(folder));
  const Song song(folder, source);
  const Recording recording = Render(ReadScore(job, source));
  job.Write(song.Output("Inst.ogg"), EncodeOgg(recording.instrumental));
  job.Write(song.Output("Voices.ogg"), EncodeOgg(recording.vocals));
}

void RecordSound(Job& job, const Source& source) {
  job.Write(source.Output(".ogg"), EncodeOgg(Render(ReadScore(job, job.ReadJson(source.path))).Mixed()));
}

}  // namespace

Track Recording::Mixed() const {
  Track mixed = instrumental;
  // Reads as many samples from the vocals as the instrumental has, so both must be of one length.
  std::ranges::transform(mixed, vocals, mixed.begin(), std::plus());
  return mixed;
}

Recording Render(const Score& score) {
  std::vector<Score::Note> heard;
  std::ranges::copy_if(score.sung, std::back_inserter(heard),
                       [](const Score::SungNote& note) { return !note.shadow; });
  // The share is taken off only when both tracks have notes; a track alone keeps the full
  // loudness.
  const float loudness = score.loudness - (heard.empty() || score.band.empty() ? 0 : kShare);
  Recording recording{Record(score, score.band, Touch::Played, loudness),
                      Record(score, heard, Touch::Sung, loudness)};
  Limit(recording.instrumental, recording.vocals, score.loop);
  return recording;
}

void PlanMusic(Plan& plan) {
  for (const Path& folder : SongFolders(plan))
    plan.Add({folder / "tracks", [folder](Job& job) { RecordSong(job, folder); }});
  for (const Source& source : plan.Claim(".score.json"))
    plan.Add({source.path, [source](Job& job) { RecordSound(job, source); }});
}

}  // namespace content
