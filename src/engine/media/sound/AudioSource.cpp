/*
 * Plays a clip through one of the mixer's voices and keeps count of what has been heard. State and
 * voice are separate: a source without a voice is still playing, and its time runs on. Prepare
 * fetches the sound ahead of its start, TakeVoice uses it, and Follow moves the time forward by
 * the sound's clock.
 */
#include "engine/media/sound/AudioSource.h"

#include "engine/media/sound/Mixer.h"
#include "engine/media/sound/SampleStream.h"
#include "engine/media/sound/Sound.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::SetClip);
  schema.Field("volume", &AudioSource::SetVolume);
  schema.Field("loop", &AudioSource::SetLoop);
  schema.Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::Awake() {
  sound_ = &Service<Sound>();
  sound_->sources_.emplace_back(this);
  // A clip set before this found no sound service and prepared nothing.
  Prepare();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
  // Comes first so that Prepare finds time 0 and streams the new clip from its start.
  Stop();
  clip_ = clip;
  Prepare();
}

void AudioSource::Prepare() {
  Forget();
  if (!clip_ || !sound_ || !sound_->IsAudible() || !clip_->IsLoaded()) return;
  streamed_ = clip_->IsStreamed();
  if (streamed_) {
    ahead_ = clip_->Stream(time_);
  } else {
    samples_ = clip_->Decoded();
  }
}

void AudioSource::Forget() {
  samples_ = nullptr;
  streamed_ = false;
  ahead_ = nullptr;
}

std::shared_ptr<SampleStream> AudioSource::StreamFromNow() {
  // A prepared stream serves one start. A later resume finds none here and opens another at the
  // current time.
  std::shared_ptr<SampleStream> stream = std::exchange(ahead_, nullptr);
  if (stream && stream->From() == Samples::FrameAt(time_)) return stream;
  return clip_->Stream(time_);
}

void AudioSource::Play() {
  Stop();
  if (!IsRunning() || !clip_ || !clip_->IsLoaded()) return;
  state_ = State::Playing;
  TakeVoice();
}

void AudioSource::Stop() {
  ReleaseVoice();
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  ReleaseVoice();
  state_ = State::Paused;
}

void AudioSource::Resume() {
  if (!IsPaused()) return;
  state_ = State::Playing;
  TakeVoice();
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.f, 1.f);
  // Stores the new volume in any case, but sends a command only for a real change to a sounding
  // voice.
  if (std::exchange(volume_, volume) != volume && voice_) sound_->mixer_->Adjust(*voice_, volume_, loop_);
}

void AudioSource::SetLoop(bool loop) {
  if (std::exchange(loop_, loop) != loop && voice_) sound_->mixer_->Adjust(*voice_, volume_, loop_);
}

void AudioSource::Follow() {
  // The second half keeps this from being repeated once all has been let go.
  if (clip_ && !clip_->IsLoaded() && (samples_ || streamed_ || state_ != State::Stopped)) {
    Stop();
    Forget();
  }
  if (!IsPlaying()) return;
  if (!countedTo_ && voice_) countedTo_ = sound_->mixer_->StartedAt(*voice_);
  // Mixed sound is heard later, so the voice's beginning may still lie ahead.
  if (!countedTo_ || *countedTo_ >= sound_->now_) return;

  time_ += sound_->now_ - *std::exchange(countedTo_, sound_->now_);
  if (time_ < clip_->Length()) return;
  // In a loop of 4 seconds, 9.5 becomes 1.5. Worked out before Stop, which sets the time to 0.
  const double end = loop_ ? std::fmod(time_, clip_->Length()) : clip_->Length();
  if (!loop_) Stop();
  time_ = end;
}

void AudioSource::TakeVoice() {
  // The device is ahead of the ear, so a resumed voice starts again from what was last heard.
  if (samples_ && sound_->mixer_) voice_ = sound_->mixer_->Start(samples_, time_, volume_, loop_);
  if (streamed_ && sound_->mixer_) {
    if (std::shared_ptr<SampleStream> stream = StreamFromNow())
      voice_ = sound_->mixer_->Start(std::move(stream), volume_, loop_);
  }
  // With a voice, counting waits until the device has begun it; without one, it begins now.
  countedTo_ = voice_ ? std::nullopt : std::optional(sound_->now_);
}

void AudioSource::ReleaseVoice() {
  if (voice_) sound_->mixer_->Stop(*std::exchange(voice_, std::nullopt));
}

// Leaves the state alone, so a playing source goes on in silence and RegainVoice can pick it up at
// the right time.
void AudioSource::LoseVoice() {
  ReleaseVoice();
  Forget();
  countedTo_ = sound_->now_;
}

void AudioSource::RegainVoice() {
  Prepare();
  if (IsPlaying()) TakeVoice();
}

}  // namespace engine
