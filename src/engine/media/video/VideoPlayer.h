#pragma once

#include "engine/media/video/VideoClip.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource;
class VideoFile;

// Plays a clip into a render texture, with its sound. It stands still at time scale 0, and stops, at time 0,
// when its object is hidden. A clip that cannot be played is at its end at once.
class VideoPlayer : public Component, public BeforeDrawing {
 public:
  static void Describe(Schema<VideoPlayer>& schema);

  VideoPlayer();
  ~VideoPlayer() override;

  const Ref<VideoClip>& Clip() const { return clip_; }
  // Stops, at time 0.
  void SetClip(const Ref<VideoClip>& clip);

  // Goes on after a pause; otherwise from the start.
  void Play();
  void Pause() { playing_ = false; }
  void Rewind();
  bool IsPlaying() const { return playing_; }

  double Time() const { return time_; }
  double Length() const { return clip_ ? clip_->Length() : 0; }

  Ref<RenderTexture> target;
  bool loop = false;
  bool playOnEnable = false;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;
  void PrepareToDraw() override;

  void Open();
  void Stop();
  void GiveUp(std::string_view problem);

  Ref<VideoClip> clip_;
  std::unique_ptr<VideoFile> file_;
  Handle<AudioSource> speaker_;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace engine
