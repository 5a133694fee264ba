#pragma once

#include <map>
#include <string>

#include "foundation/audio/MusicName.h"
#include "services/Engine.h"

// Plays the interface sounds by name, each on a source of its own, and the looping menu music. The player's
// switches only keep sounds from starting.
class AudioManager : public Component {
 public:
  static void Describe(Schema<AudioManager>& schema);

  // One that is playing starts over only with `isRePlay`. A name without a resource is silent.
  void PlaySound(std::string_view name, bool isRePlay = true, bool isLoop = false);
  void StopSound(std::string_view name);
  void SetSoundVolume(float value);

  // For a clip that the caller holds. The player's sound switch does not apply.
  void PlayAudio(const Ref<AudioClip>& clip);
  void StopAudio(const Ref<AudioClip>& clip);

  void PlayBGM();
  void StopBGM();
  void PauseBGM();
  void SetBgmVolume(float value);

  static inline Handle<AudioManager> Instance;
  bool turnBGM = true;
  bool turnSound = true;

 private:
  void Awake() override;

  AudioSource* FindSource(std::string_view name) const;
  AudioSource& AddSource(std::string_view name, const Ref<AudioClip>& clip);

  Handle<AudioSource> BGM;
  std::map<std::string, Handle<AudioSource>, std::less<>> audioDict;
};
