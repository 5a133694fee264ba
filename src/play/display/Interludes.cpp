// The videos and the dialogue that the display starts before and after a song.

#include "engine/media/sound/AudioSource.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SongSet.h"
#include "foundation/scenes/LoadScene.h"
#include "play/display/GameDataUI.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/ports/DialoguePlayer.h"

namespace {

constexpr SongSet kSongsStoppedByVideo{1087, 1212, 1229, 1230, 1240};
// A subset of the songs above: in 1229 and 1230 a video stops the music, but its end does not by
// itself win the song.
constexpr SongSet kSongsEndedByVideo{1087, 1212, 1240};
// The one of those that belongs to a story week.
constexpr int kWeekFinale = 1087;
constexpr int kNarratedSong = 1238;
constexpr double kVideoEndSeconds = 0.05;

// Tells a closing video from an opening one when no video has ended yet. Without a clip the song
// counts as not past its middle.
bool IsPastMiddle() {
  const AudioSource& track = *SoundManager::instance->BgmAudio;
  return track.Clip() && track.Time() > track.Clip()->Length() / 2;
}

// Song 1237 and those before it get Classic, 1238 NarratedStory, and 1239 onwards Story.
DialoguePlayer::Script ScriptOf(int id) {
  if (id == kNarratedSong) return DialoguePlayer::Script::NarratedStory;
  return id > kNarratedSong ? DialoguePlayer::Script::Story : DialoguePlayer::Script::Classic;
}

}  // namespace

void GameDataUI::PlayVideo(const Ref<VideoClip>& clip) {
  VideoObj->SetActive(true);
  videoPlayer->SetClip(clip);
  videoPlayer->Play();
  if (!kSongsStoppedByVideo.Has(GameManager::Song())) return;
  SoundManager::instance->StopBgSound();
  ShowPaused(false);
}

// A video that cannot be played is at its end at once.
void GameDataUI::CheckVideoEnd() {
  // A video of 10 seconds ends at 9.95. When time and length are both 0, the test is 0 >= -0.05
  // and holds.
  if (VideoObj->IsActive() && videoPlayer->Time() >= videoPlayer->Length() - kVideoEndSeconds) Skip();
}

// Both the natural end and an early skip come through here, and the check for an active VideoObj
// lets each video end only once. isFirstTalk is cleared before the choice, so the next video of
// this song takes a different branch.
void GameDataUI::Skip() {
  if (!VideoObj->IsActive()) return;
  VideoObj->SetActive(false);
  const bool isFirst = std::exchange(isFirstTalk, false);
  const SongData& song = GameManager::Song();

  if (isFirst && song_->Id() == kLateIntroSong) {
    Mask->SetColor(Mask->GetColor().WithAlpha(0));
  } else if (kSongsEndedByVideo.Has(song) && (!isFirst || IsPastMiddle())) {
    // The week finale goes on as a story song, and the others as free play, whatever mode is
    // saved.
    Succeed(song.Id() != kWeekFinale);
  } else if (isFirst) {
    SceneBus::PostNotification(
        PlayController::CheckTalk() ? GameSceneEvent::PlayTalk : GameSceneEvent::LoginNote, this);
  } else {
    // The tracks outlive the scene.
    initGame();
    LoadScene::Instance->LoadStoryMainScene();
  }
}

// Without a DialoguePlayer the notes are asked for directly, since no dialogue would ever lead on
// to them.
void GameDataUI::PlayTalk() {
  if (auto* dialogue = Owner().Find<DialoguePlayer>()) {
    dialogue->Begin(ScriptOf(song_->Id()));
  } else {
    SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
  }
  if (song_->Id() == kWeekFinale) ShowPaused(false);
}
