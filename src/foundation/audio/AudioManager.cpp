/*
 * Plays sounds through audio sources on its own object, one to a name, which are made at first use
 * and kept in audioDict. Sounds started by name and clips handed in by callers share that map, so
 * StopSound also reaches a clip by its name. The music has a separate source. Starting anything
 * checks switches first, while stopping and changing the volume do not.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/scene/Schema.h"
#include "foundation/records/SaveData.h"

namespace {

constexpr float kSoundVolume = 0.7f;

Ref<AudioClip> FindClip(std::string_view name) {
  return Service<Resources>().Find<AudioClip>(fmt::format("Sounds/{}", name));
}

}  // namespace

void AudioManager::Describe(Schema<AudioManager>& schema) {
  schema.Field("turnBGM", &AudioManager::turnBGM);
  schema.Field("turnSound", &AudioManager::turnSound);
}

void AudioManager::Awake() {
  // The first manager stays; a later one destroys its whole object before it can take over
  // Instance.
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
}

void AudioManager::PlaySound(std::string_view name, bool isRePlay, bool isLoop) {
  if (!turnSound) return;
  AudioSource* known = FindSource(name);
  AudioSource& source = known ? *known : AddSource(name, FindClip(name));
  // Set before the player's switch is checked, so it also reaches a source that is already playing
  // and will not be restarted.
  source.SetLoop(isLoop);
  if (SaveData::Instance().soundSwitch && (isRePlay || !source.IsPlaying())) source.Play();
}

void AudioManager::StopSound(std::string_view name) {
  if (AudioSource* source = FindSource(name)) source->Stop();
}

void AudioManager::SetSoundVolume(float value) {
  for (const auto& [name, source] : audioDict) source->SetVolume(value);
}

void AudioManager::PlayAudio(const Ref<AudioClip>& clip) {
  if (!clip) return;
  AudioSource* known = FindSource(clip->Name());
  AudioSource& source = known ? *known : AddSource(clip->Name(), clip);
  // The clip of a bundle that has been closed since is as good as none.
  if (!source.Clip() || !source.Clip()->IsLoaded()) source.SetClip(clip);
  if (turnSound) source.Play();
}

void AudioManager::StopAudio(const Ref<AudioClip>& clip) {
  if (clip) StopSound(clip->Name());
}

void AudioManager::PlayBGM() {
  if (!turnBGM) return;
  // The source is made by the first call that gets here; until then, stopping, pausing and setting
  // the volume do nothing.
  if (!BGM) {
    BGM = Owner().Add<AudioSource>();
    BGM->SetClip(FindClip(MusicName::BGM));
  }
  // A repeated call lets music that is playing run on instead of starting it over.
  if (BGM->IsPlaying() || !SaveData::Instance().musicSwitch) return;
  BGM->SetLoop(true);
  BGM->Play();
}

void AudioManager::StopBGM() {
  if (BGM) BGM->Stop();
}

void AudioManager::PauseBGM() {
  if (BGM) BGM->Pause();
}

void AudioManager::SetBgmVolume(float value) {
  if (BGM) BGM->SetVolume(value);
}

AudioSource* AudioManager::FindSource(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  const auto found = audioDict.find(name);
  return found == audioDict.end() ? nullptr : found->second.Get();
}

AudioSource& AudioManager::AddSource(std::string_view name, const Ref<AudioClip>& clip) {
  AudioSource& source = Owner().Add<AudioSource>();
  source.SetClip(clip);
  // A source added here starts at this volume, whatever SetSoundVolume gave the earlier ones.
  source.SetVolume(kSoundVolume);
  audioDict.emplace(name, source);
  return source;
}
