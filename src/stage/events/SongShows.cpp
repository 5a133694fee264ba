// BGManager's shows that belong to a song instead of its chart.
#include "engine/media/sound/AudioClip.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SongSet.h"
#include "play/display/GameDataUI.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"
#include "play/poses/PoseRequests.h"
#include "stage/events/Cue.h"

namespace {

// Starts stage effects that hang on the song's id or scene and, for some, on the song clock,
// instead of on chart rows. LateUpdate repeats the checks, so flags on BGManager keep a running
// effect from being started again. StartRedLight is cleared when an endless loop begins and set
// again when a revive kills it. ShowTime is set when a blackout fade begins, and nowvalue keeps
// the last share the opponent was moved for.
constexpr SongSet kRedLightSongs{{1029, 1032}};
constexpr int kPulsingBallSong = 1034;
constexpr int kBlackoutSong = 1039;

// Both ends are excluded and in milliseconds: at exactly 26'000 the window from 26'000 is still
// closed.
bool ClockIsBetween(double from, double to) {
  return SoundManager::Clock() > from && SoundManager::Clock() < to;
}

// The clip's length is in seconds and the clock in milliseconds, so a clip of 120 gives true after
// 60'000. With no clip the answer is false and the caller simply asks again later.
bool IsPastHalfway() {
  const Ref<AudioClip>& clip = SoundManager::instance->BgmAudio->Clip();
  return clip && SoundManager::Clock() > clip->Length() * 1000 / 2;
}

Actor BlackLayer(const Cue& cue) { return cue.Child("BlackLayer"); }

// ShowTime stays set for about 4.5 seconds, longer than the windows at 26'000 and 34'000 last, so
// neither fade can start twice. A fade begun at 28'000 frees the flag near 32'500, in time for the
// next window.
void FadeAndRest(const Cue& cue, Color color) {
  BlackLayer(cue).Tint(color, 0.5f).Then([cue] { cue.After(4, [cue] { cue.Manager().ShowTime = false; }); });
}

// This path leaves ShowTime set, because its window of nine seconds would outlast a rest of four
// and start the fade again.
void RevealOpponent(const Cue& cue) {
  BlackLayer(cue).Tint(kClear, 0.5f).Then([cue] {
    cue.Post(GameSceneEvent::Note_Belong_Other);
    Dad_Anmition::Other_AnmiType = kOpponentShow;
  });
}

// The revive dialog ends the show, which starts anew when the song goes on.
Action EndAtRevive(BGManager& manager, const Tracked& target) {
  // The target is captured by reference, so it must outlive the tween that runs this action.
  return [manager = Handle<BGManager>(manager), &target] {
    if (!ReviveState::IsRevive) return;
    tween::Kill(target);
    // LateUpdate also checks IsRevive, so the loop restarts only after the revive is over.
    manager->StartRedLight = true;
  };
}

}  // namespace

void BGManager::LateUpdate() {
  if (!GameManager::IsPlay || !BigBox::ISMOVE) return;
  if (GameDataUI::otherValue >= 0.5f) ShowOtherAnmi();
  if (songData.Id() == kBlackoutSong) OtherShowTime();
  if (!StartRedLight || ReviveState::IsRevive) return;
  if (RedScene() && IsPastHalfway()) RedLightShow();
  if (songData.Id() == kPulsingBallSong) BallShow();
}

void BGManager::ShowOtherAnmi() {
  const float share = GameDataUI::otherValue;
  if (songData.SongScene != "scene8" || !OtherObj || (share != 0.5f && share == nowvalue)) return;
  tween::MoveY(*OtherObj, (share - 0.5f) * -4.5f, 1);
  nowvalue = share;
}

void BGManager::OtherShowTime() {
  const bool first = ClockIsBetween(26'000, 28'000), lifting = ClockIsBetween(34'000, 34'500);
  if (ShowTime || !(first || lifting || ClockIsBetween(88'000, 97'000))) return;
  ShowTime = true;
  const Cue cue(*this, "blackout", "", "");
  if (first) Log::Info("33");
  if (first || lifting) return FadeAndRest(cue, first ? kBlack : kClear);
  BlackLayer(cue).Tint(kBlack, 0.5f).Then([cue] { cue.After(1, [cue] { RevealOpponent(cue); }); });
}

bool BGManager::RedScene() const { return kRedLightSongs.Has(songData); }

void BGManager::RedLightShow() {
  StartRedLight = false;
  auto& light = Owner().Child("Mask").Get<SpriteRenderer>();
  const Sequence flashes(light);
  // One round is two flashes of 0.3 seconds up and 0.1 down, 0.8 in all.
  for (int flash = 0; flash < 2; ++flash)
    flashes.Append(tween::Fade(light, 0.3f, 0.3f)).Append(tween::Fade(light, 0, 0.1f));
  flashes.Delay(2).Loops(kForever).OnUpdate(EndAtRevive(*this, light));
}

void BGManager::BallShow() {
  StartRedLight = false;
  tween::Scale(*Ball, 0.43f, 0.05f)
      .Delay(0.3f)
      .Loops(kForever, Loop::BackAndForth)
      .OnUpdate(EndAtRevive(*this, *Ball));
}
