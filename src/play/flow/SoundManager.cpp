/*
 * Plays a song's vocals and instrumental together on two audio sources that outlast the scene.
 * ToGame brings the song and loads its clips; SoundStart then plays both and raises the flags that
 * mark the song as running.
 */
#include "play/flow/SoundManager.h"

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SongEvents.h"
#include "play/notes/BigBox.h"

namespace {

Ref<AudioClip> LoadTrack(const SongData& song, const std::string& name) {
  if (song.IsBuiltIn()) return Service<Resources>().Load<AudioClip>("Songs/" + song.SongName + "/" + name);
  // The song's bundle has to be open before ToGame is posted.
  const auto bundle = DataManager::ABDic_music.find(song.MusicKey());
  if (bundle == DataManager::ABDic_music.end())
    throw Error("the bundle {} is not open", song.MusicBundleName());
  return bundle->second->Load<AudioClip>(name + ".ogg");
}

}  // namespace

void SoundManager::Awake() {
  // A second copy leaves before it adds listeners, so each event is handled once.
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
  const std::vector<AudioSource*> sources = Owner().FindAll<AudioSource>();
  // The order of the sources on the object matters: vocals first, instrumental second. With fewer
  // than two, `at` throws.
  GameAudio = sources.at(0);
  BgmAudio = sources.at(1);

  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
    data = song;
    ReplaceSong();
  });
  SceneBus::AddListener(GameSceneEvent::SoundStart, this, [this] {
    StartBgSound();
    IsPlaying = true;
    BigBox::ISMOVE = true;
  });
}

double SoundManager::Clock() { return instance->BgmAudio->Time() * 1000; }

void SoundManager::ReplaceSong() {
  if (data.SongJsonName.empty() || !GameManager::IsPlay) return;
  GameAudio->SetClip(LoadTrack(data, "Voices"));
  BgmAudio->SetClip(LoadTrack(data, "Inst"));
  // The last song may have ended on a miss.
  SongBtnTrue(true);
}

void SoundManager::StartBgSound() {
  BgmAudio->Play();
  GameAudio->Play();
}

void SoundManager::StopBgSound() {
  BgmAudio->Pause();
  GameAudio->Pause();
  SceneBus::PostNotification(GameSceneEvent::GamePause, this);
}

void SoundManager::ResumeBgSound() {
  BgmAudio->Resume();
  GameAudio->Resume();
  SceneBus::PostNotification(GameSceneEvent::GameResume, this);
}

// Muting by volume lets the vocals run on silently, so they are still in step with the
// instrumental when they return.
void SoundManager::SongBtnTrue(bool istrue) { GameAudio->SetVolume(istrue ? 1 : 0); }

void SoundManager::OverSong() {
  GameAudio->SetClip(nullptr);
  BgmAudio->SetClip(nullptr);
}
