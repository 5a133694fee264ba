/*
 * Advances time_ by Time::Delta() in Update and brings picture and sound along: PrepareToDraw
 * seeks file_ to time_ and fills the target, while the speaker plays, resumes or pauses. Play
 * opens the file when there is none, and it is kept over a pause until Stop. A failure goes
 * through GiveUp, which logs it, stops and leaves time_ at the end.
 */
#include "engine/media/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/media/sound/Sound.h"
#include "engine/media/video/VideoFile.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
  schema.Field("clip", &VideoPlayer::SetClip);
  schema.Field("target", &VideoPlayer::target);
  schema.Field("loop", &VideoPlayer::loop);
  schema.Field("playOnEnable", &VideoPlayer::playOnEnable);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
  speaker_ = Owner().Add<AudioSource>();
  Service<Drawing>().Add(Handle<BeforeDrawing>(this));
}

void VideoPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void VideoPlayer::SetClip(const Ref<VideoClip>& clip) {
  Stop();
  clip_ = clip;
}

void VideoPlayer::Play() {
  if (!clip_ || !IsRunning()) return;
  if (time_ >= Length()) Rewind();
  // Set before Open, whose failure clears it again through GiveUp.
  playing_ = true;
  if (!file_) Open();
}

void VideoPlayer::Rewind() {
  time_ = 0;
  if (speaker_) speaker_->Stop();
}

void VideoPlayer::Open() {
  if (!clip_->Bytes()) return GiveUp("it is not loaded");
  try {
    file_ = std::make_unique<VideoFile>(clip_->Bytes());
    auto [samples, channels, rate] = Service<Sound>().IsAudible() ? file_->ReadSound() : VideoFile::Sound{};
    if (!samples.empty()) speaker_->SetClip(AudioClip::FromSamples(std::move(samples), channels, rate));
  } catch (const Error& failure) {
    GiveUp(failure.what());
  }
}

void VideoPlayer::Stop() {
  if (std::exchange(file_, nullptr) && target) target->Release();
  if (speaker_) speaker_->SetClip(nullptr);
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::GiveUp(std::string_view problem) {
  log::Error("{}: cannot play the video \"{}\": {}", Owner().Path(), clip_->Name(), problem);
  Stop();
  // Has to follow Stop, which sets time_ to 0.
  time_ = Length();
}

void VideoPlayer::Update() {
  if (file_ && !clip_->IsLoaded()) return GiveUp("its bundle has been closed");
  if (!playing_ || engine::Time::Scale() == 0) return speaker_->Pause();
  // A loop's Rewind leaves time_ at 0, so the next Update starts the sound from the beginning
  // again.
  time_ == 0 ? speaker_->Play() : speaker_->Resume();
  time_ = std::min(time_ + engine::Time::Delta(), Length());
  if (time_ < Length()) return;
  loop ? Rewind() : Pause();
}

void VideoPlayer::PrepareToDraw() {
  if (!file_ || !target) return;
  try {
    // Seek comes first, as Frame throws until a frame has been decoded. An empty target is filled
    // even when the frame is the same as before.
    if (file_->Seek(time_) || target->IsEmpty()) target->SetPicture(file_->Frame());
  } catch (const Error& failure) {
    GiveUp(failure.what());
  }
}

}  // namespace engine
