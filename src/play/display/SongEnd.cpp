// How the display ends a song, and where the game goes from there.

#include <cmath>

#include "engine/host/Input.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "foundation/ports/ChapterRow.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "play/catalogue/JsonSong.h"
#include "play/display/GameDataUI.h"
#include "play/display/StoryProgress.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SoundManager.h"

namespace {

constexpr int kFreePlayCoins = 20;
constexpr double kChapterPauseSeconds = 0.3;

// Looks up the current song at the moment of the call, so results have to be written before
// curSong moves on.
StorySongSingleItem& Results() { return SaveData::Instance().StorySongitem[GameManager::Song().SongID]; }

// Free play and story keep separate failure counts and easy marks, and a win clears only those of
// the mode being played. The tutorial is passed over in story mode.
void ForgetFailures() {
  const bool freePlay = SaveData::Instance().IsFreeMode;
  if (!freePlay && GameManager::Song().IsTutorial()) return;
  StorySongSingleItem& results = Results();
  (freePlay ? results.Free_FailNum : results.Story_FailNum) = 0;
  (freePlay ? results.Free_Easy : results.Story_Easy) = false;
  DataManager::ModeFailData();
}

}  // namespace

// Usable without a SoundManager, in which case only the flags and revives are reset.
void GameDataUI::StopRun() {
  GameManager::IsPlay = false;
  ReviveState::revivenum = GameConfig::ReviveNum;
  if (SoundManager::instance) SoundManager::instance->OverSong();
}

// NormalEnd is left alone on purpose of order: Succeed sets it before this runs, and OverGameBtn
// still reads it afterwards to decide on the gold.
void GameDataUI::initGame() {
  GameEnd = false;
  SoundManager::IsPlaying = false;
  StopRun();
}

void GameDataUI::CheckSongEnd() {
  const AudioSource& GameSong = *SoundManager::instance->BgmAudio;
  if (GameEnd || !GameSong.Clip()) return;
  const double length = GameSong.Clip()->Length();
  // A track of 125.7 seconds ends the song once its time passes 124, so the end is noticed while
  // the track is still playing. GameEnd, tested above, keeps this from succeeding again in later
  // frames.
  if (GameSong.Time() > std::trunc(length) - 1) return Succeed(SaveData::Instance().IsFreeMode);
  Songpro->SetFillAmount(static_cast<float>(GameSong.Time() / length));
}

// The GameEnd set here is cleared again by initGame on either path, while NormalEnd lasts.
// OverGameBtn sets GameEnd once more when a result is posted.
void GameDataUI::Succeed(bool freePlay) {
  GameEnd = NormalEnd = true;
  // First, while it is still the current song.
  ForgetFailures();
  freePlay ? onFreeNext() : onStoryNext();
}

// Score and accuracy are compared separately, so the two bests may come from different runs.
void GameDataUI::KeepBestResult() const {
  StorySongSingleItem& best = Results();
  best.HightScore = std::max(best.HightScore, static_cast<float>(Score_Sum));
  best.HightRating = std::max(best.HightRating, initper);
}

// With IsOtherStoryMode off this was a single song, which earns its coins and returns to the menu.
// With it on, the chapter continues through StoryModeOver, whose later step saves again after its
// pause.
void GameDataUI::onFreeNext() {
  if (!SaveData::Instance().IsOtherStoryMode) return onOtherStoryNext();
  initGame();
  StoryModeOver(true);
  DataManager::SaveGameDataToJson();
}

void GameDataUI::onOtherStoryNext() {
  initGame();
  KeepBestResult();
  SaveData::Instance().coin += kFreePlayCoins;
  LoadScene::Instance->LoadStoryMainScene(true);
  DataManager::SaveGameDataToJson();
}

// The tutorial leaves before any result is kept or any week advanced. For other songs
// KeepBestResult must come before curSong changes, or the score would be filed under the next
// song.
void GameDataUI::onStoryNext() {
  initGame();
  GameManager& game = GameManager::Instance();
  if (game.curSong->IsTutorial()) return LoadScene::Instance->LoadStoryStartScene();
  KeepBestResult();

  SaveData& state = SaveData::Instance();
  JsonSong& lists = *JsonSong::instance;
  if (AdvanceWeek(state, std::ssize(lists.storysongitem.at(state.currmap)), std::ssize(lists.WeekData))) {
    // The next song is the one with the following id, so the songs of a week need consecutive ids.
    game.curSong = game.nextSong = DataManager::SongDataList.at(game.curSong->Id() + 1);
    Log::Info("{}", game.nextSong->SongID);
    Log::Info("下一首");
    // The result is built from song_, not from curSong, which already names the next song.
    OverGameBtn();
    Log::Info("不返回界面");
  } else {
    LoadScene::Instance->LoadStoryMainScene();
    Log::Info("轮回");
  }
  DataManager::SaveGameDataToJson();
}

// The video mark is written before the pause, under the song just played. The chapter itself moves
// only in NextInChapter, 0.3 seconds later.
void GameDataUI::StoryModeOver(bool IsComple) {
  StopRun();
  Service<Input>().SetMultiTouch(false);
  SaveData::Instance().songInfo[GameManager::Song().SongID].isWatchVideo = true;
  After(kChapterPauseSeconds, [this, IsComple] { NextInChapter(IsComple); });
}

// Needs a chosen storyItem. AdvanceChapter sets NextStoryID before it is read here, and both
// outcomes save the chapter's progress as well as the game data.
void GameDataUI::NextInChapter(bool IsComple) {
  SaveData& state = SaveData::Instance();
  ChapterRow& chapter = *state.storyItem;
  // A chapter that is left unfinished stays at the song it stood at.
  if (IsComple && AdvanceChapter(state, chapter)) {
    GameManager::Instance().curSong = DataManager::SongDataList.at(state.NextStoryID);
    OverGameBtn();
  } else {
    LoadScene::Instance->LoadStoryMainScene();
  }
  chapter.SaveProgress();
  DataManager::SaveGameDataToJson();
}

// The failure mark stays on the week until AdvanceWeek clears it at the next win.
void GameDataUI::storyfall() {
  SaveData& state = SaveData::Instance();
  // No week is chosen until the map has been seen.
  if (state.StoryMapDic.contains(state.currmap)) state.StoryMapDic[state.currmap].isfall = true;
  Freefall();
}

void GameDataUI::Freefall() {
  initGame();
  LoadScene::Instance->LoadStoryMainScene();
  DataManager::SaveGameDataToJson();
}

void GameDataUI::OverGameBtn() {
  ID = song_->Id();
  GameDataUI result;
  // Copies only the Tally part, so the result carries the counts but none of the display's
  // widgets.
  static_cast<Tally&>(result) = *this;
  result.Score_num = Score_Sum;
  result.Songname = song_->IsTutorial() ? "tutorial" : DataManager::SongDataList.at(ID)->SongName;
  result.Gold_num = NormalEnd && !song_->IsTutorial() ? GameConfig::Gold : 0;
  OverGameBus::PostNotification(GameSceneEvent::OverGame, this, result);
  // Needed again after initGame has cleared it, so that CheckSongEnd does not end the same song a
  // second time.
  GameEnd = true;
}

void GameDataUI::OverGame() {
  // Set before the delay, so that CheckSongEnd cannot succeed while the result is waiting.
  GameEnd = true;
  After(GameConfig::OverTime, [this] { OverGameBtn(); });
}

void GameDataUI::TestSkipGame() {
  if (!GameManager::IsPlay) return;
  if (song_->IsTutorial()) {
    SoundManager::instance->StopBgSound();
    initGame();
    return LoadScene::Instance->LoadStoryStartScene();
  }
  const SaveData& state = SaveData::Instance();
  // Since KeepBestResult takes the larger value, a rating of 1 written here survives the real
  // accuracy of the skipped run.
  if (state.isAcceptProctol) Results().HightRating = 1;
  Succeed(state.IsFreeMode);
}

void GameDataUI::ReadDeveloperKeys() {
  static const Key kGiveUpKey = *FindKey("F1");
  const Input& input = Service<Input>();
  if (input.WentDown(kBackKey)) TestSkipGame();
  // IsPlay is read after TestSkipGame, which clears it through StopRun, so pressing both keys in
  // one frame ends the song only once.
  if (input.WentDown(kGiveUpKey) && GameManager::IsPlay)
    SaveData::Instance().IsFreeMode ? Freefall() : storyfall();
}
