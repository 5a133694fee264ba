#include "drive/Autoplay.h"

#include <algorithm>

#include "engine/host/Input.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/HitTest.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"
#include "stage/props/dodge.h"

namespace drive {
namespace {

constexpr std::array<std::string_view, kLanes> kKeys{"Left", "Down", "Up", "Right"};
// A revive takes the notes of the next second out of play.
constexpr double kReviveGapMs = 1000;
// The tutorial stops this long before a note's time.
constexpr double kStopMs = 20;
// How long a player takes to see an attack and tap its button, before the offset. An attack strikes after 1.5
// s.
constexpr double kReactionSeconds = 0.3;
// Apart from the ids that a script is likely to give to `pointer`, and from the driver's own taps.
constexpr int kDodgeFinger = 1'000'001;

void Report(int lane, bool down) { Service<Input>().ReportKey(*FindKey(kKeys[lane]), down); }

bool Dodges(const Control& control) {
  return control.IsRunning() && std::ranges::any_of(control.TapSignals(), [](const Signal* signal) {
           return std::ranges::any_of(signal->Listeners(), [](const Signal::Listener& listener) {
             return listener.handler == "dodge::OnClickBtn";
           });
         });
}

// Where a finger would press the attack's button: on the prop or below it.
std::optional<Vec2> DodgeButton(Object& prop) {
  std::optional<Vec2> pixel;
  prop.ForEach([&](Object& object) {
    if (pixel || !object.IsActive()) return;
    if (std::ranges::any_of(object.FindAll<Control>(),
                            [](const Control* control) { return Dodges(*control); })) {
      pixel = FindPressablePixel(object);
    }
  });
  return pixel;
}

bool IsForThePlayer(const NoteData& note) {
  return note.Note_Who && !note.ShadowNote && note.Note_Type >= 0 && note.Note_Type < kLanes;
}

}  // namespace

SongRef CurrentChart() {
  const auto found = DataManager::SongMainDic.find(GameManager::Song().SongJsonName);
  return found == DataManager::SongMainDic.end() ? nullptr : found->second;
}

void Autoplay::BeforeFrame() {
  Dodge();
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

void Autoplay::Dodge() {
  if (finger_) Service<Input>().ReportPointerUp(kDodgeFinger, *std::exchange(finger_, std::nullopt));
  std::erase_if(attacks_, [](const Attack& attack) { return !attack.prop || !attack.prop->IsActive(); });
  for (Attack& attack : attacks_) attack.seconds += Time::Delta();
  for (Object* root : World::Current().Roots()) {
    root->ForEach([&](Object& object) {
      if (!object.IsActive() || !object.Find<dodge>()) return;
      if (std::ranges::none_of(attacks_,
                               [&](const Attack& attack) { return attack.prop.Get() == &object; })) {
        attacks_.push_back({&object});
      }
    });
  }
  if (World::Current().IsInBackground()) return;
  for (Attack& attack : attacks_) {
    if (attack.pressed || attack.seconds < kReactionSeconds + std::max(offset_, 0.0) / 1000) continue;
    attack.pressed = true;
    if ((finger_ = DodgeButton(*attack.prop))) Service<Input>().ReportPointerDown(kDodgeFinger, *finger_);
    return;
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
