#pragma once

#include <optional>

#include "engine/media/sound/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Sound;

// Plays one clip at a time, whatever the time scale. It stops when it is disabled. Sources that are started,
// paused or resumed in one frame stay together to the sample.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  const Ref<AudioClip>& Clip() const { return clip_; }
  // Stops, at time 0.
  void SetClip(const Ref<AudioClip>& clip);

  // From the start.
  void Play();
  void Stop();
  void Pause();
  // Only a paused source.
  void Resume();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  // The seconds of the clip that have been heard: the same all through a frame, never going back while it
  // plays (but for a loop), and its length once it has ended.
  double Time() const { return time_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loops() const { return loop_; }
  void SetLoop(bool loop);

  bool playOnEnable = false;

 private:
  friend class Sound;

  enum class State { Stopped, Playing, Paused };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Prepare();
  void Forget();
  std::shared_ptr<SampleStream> StreamFromNow();
  void Follow();
  void TakeVoice();
  void ReleaseVoice();
  void LoseVoice();
  void RegainVoice();

  Sound* sound_ = nullptr;
  Ref<AudioClip> clip_;
  // What a voice plays: a short clip whole, or a long one streamed, with what is decoded ahead of the start.
  std::shared_ptr<Samples> samples_;
  bool streamed_ = false;
  std::shared_ptr<SampleStream> ahead_;
  std::optional<int> voice_;
  State state_ = State::Stopped;
  float volume_ = 1;
  bool loop_ = false;
  double time_ = 0;
  // The sound's time up to which `time_` has been counted; not known until the device has begun the voice.
  std::optional<double> countedTo_;
};

}  // namespace engine
