#pragma once

#include "foundation/records/SongData.h"
#include "services/Engine.h"

// Owns a song's two tracks for the whole run. The instrumental's time is the song clock.
class SoundManager : public Component {
 public:
  static inline Handle<SoundManager> instance;
  // The tracks have been started, and the song has neither ended nor been given up.
  static inline bool IsPlaying = false;

  // The song clock, in milliseconds.
  static double Clock();

  void StartBgSound();
  // These pause and resume, and tell the display.
  void StopBgSound();
  void ResumeBgSound();
  // Turns the vocals on or off.
  void SongBtnTrue(bool istrue);
  // Removes both clips.
  void OverSong();
  // Loads the prepared song's clips. Throws when one is missing or damaged.
  void ReplaceSong();

  Handle<AudioSource> GameAudio;  // Vocals.
  Handle<AudioSource> BgmAudio;   // Instrumental.

 private:
  void Awake() override;

  SongData data;
};
