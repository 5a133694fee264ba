/*
 * Makes one job for each claimed source, which reads the film, renders its sound if it has any,
 * and encodes both. The film comes first because its length decides how long the sound is and how
 * many frames there are.
 */
#include "content/video/Videos.h"

#include <cmath>

#include "content/music/Music.h"
#include "content/video/Film.h"
#include "encode/Encode.h"

namespace content {
namespace {

using namespace engine;

// Smaller than the design, so that it decodes in time on one core.
constexpr int kWidth = 540;
// Three quarters of Film::kView in both directions, so nothing is stretched.
constexpr int kHeight = 960;

// Exactly as long as the pictures.
Track SoundOf(Job& job, const Json& score, float seconds) {
  // The samples are handed over without resampling, so the rates must agree.
  static_assert(kSampleRate == encode::Video::kSoundRate);
  Track sound = Render(ReadScore(job, score)).Mixed();
  // Two values per sound frame; a longer score is cut, a shorter one filled up.
  sound.resize(2 * FramesIn(seconds));
  return sound;
}

void MakeVideo(Job& job, const Source& source) {
  const Json json = job.ReadJson(source.path);
  json.AllowOnly({"shots", "sound"});
  Cutouts cutouts(job, source.stem.parent_path());
  const Film film(json["shots"], cutouts);
  const Track sound = json.Find("sound") ? SoundOf(job, json["sound"], film.Seconds()) : Track();

  encode::Video video{kWidth, kHeight};
  video.sound = sound;
  video.frameCount = std::lround(film.Seconds() * video.framesPerSecond);
  video.draw = [&](int frame) {
    return film.Draw(static_cast<float>(frame) / video.framesPerSecond, kWidth, kHeight);
  };
  job.Write(source.Output(".webm"), encode::EncodeVideo(video));
}

}  // namespace

void PlanVideos(Plan& plan) {
  for (const Source& source : plan.Claim(".video.json")) {
    // Added for later because Cutouts reads sheets that other jobs have to build first.
    plan.AddLater({source.path, [source](Job& job) { MakeVideo(job, source); }});
  }
}

}  // namespace content
