#include "drive/Autoplay.h"

#include <algorithm>

#include "engine/host/Input.h"
#include "engine/media/sound/AudioSource.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"

namespace drive {
namespace {

constexpr std::array<std::string_view, kLanes> kKeys{"Left", "Down", "Up", "Right"};
// A revive takes the notes of the next second out of play.
constexpr double kReviveGapMs = 1000;
// The tutorial stops this long before a note's time.
constexpr double kStopMs = 20;

void Report(int lane, bool down) { Service<Input>().ReportKey(*FindKey(kKeys[lane]), down); }

bool IsForThePlayer(const NoteData& note) {
  return note.Note_Who && !note.ShadowNote && note.Note_Type >= 0 && note.Note_Type < kLanes;
}

}  // namespace

SongRef CurrentChart() {
  const auto found = DataManager::SongMainDic.find(GameManager::Song().SongJsonName);
  return found == DataManager::SongMainDic.end() ? nullptr : found->second;
}

void Autoplay::BeforeFrame() {
  const SongRef chart = CurrentChart();
  const AudioSource* track = SoundManager::instance ? SoundManager::instance->BgmAudio.Get() : nullptr;
  if (!chart || !track || !(track->IsPlaying() || track->IsPaused())) return LetGo();
  if (!GameManager::IsPlay) {
    failed_ = true;
    return LetGo();
  }
  if (Time::Scale() == 0) return;

  const double clock = SoundManager::Clock();
  if (chart != chart_) {
    chart_ = chart;
    next_ = 0;
    if (clock > 0) SkipTo(clock - offset_);
  } else if (failed_) {
    SkipTo(clock + kReviveGapMs);
  }
  failed_ = false;

  // A key takes effect in the coming frame; whatever is nearer to that one than to the next is due.
  const double due = clock + 1.5 * 1000 * Time::RealDelta();
  for (int lane = 0; lane < kLanes; ++lane) {
    if (releaseAt_[lane] && *releaseAt_[lane] <= clock) Release(lane);
  }
  for (; next_ < chart->SongDic.size(); ++next_) {
    const NoteData& note = chart->SongDic[next_];
    if (!IsForThePlayer(note)) continue;
    const bool awaited = !BigBox::ISMOVE && note.Note_Reach + BigBox::CaliBrateValue <= clock + kStopMs;
    if (!awaited && (!track->IsPlaying() || note.Note_Reach + offset_ > due)) break;
    Press(note);
  }
}

void Autoplay::LetGo() {
  for (int lane = 0; lane < kLanes; ++lane) Release(lane);
}

void Autoplay::SkipTo(double time) {
  while (next_ < chart_->SongDic.size() && chart_->SongDic[next_].Note_Reach < time) ++next_;
}

void Autoplay::Press(const NoteData& note) {
  Release(note.Note_Type);
  Report(note.Note_Type, true);
  releaseAt_[note.Note_Type] =
      note.Note_Continued > 0 ? note.Note_Reach + note.Note_Continued + std::max(offset_, 0.0) : 0;
}

void Autoplay::Release(int lane) {
  if (std::exchange(releaseAt_[lane], std::nullopt)) Report(lane, false);
}

}  // namespace drive
