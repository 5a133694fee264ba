/*
 * Start turns the song's tempo into beats per millisecond, and Update sets the place in "Idle"
 * from the song clock, so lost frames add no drift.
 */
#include "stage/BeatDancer.h"

#include <cmath>

#include "engine/motion/animator/Animator.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SoundManager.h"

void BeatDancer::Start() {
  animator_ = &Owner().Get<Animator>();
  const auto chart = DataManager::SongMainDic.find(GameManager::Song().SongJsonName);
  if (chart != DataManager::SongMainDic.end()) beatsPerMillisecond_ = chart->second->SongBPM / 60'000.0;
}

void BeatDancer::Update() {
  if (!SoundManager::IsPlaying || animator_->speed != 1 || animator_->Current().name != "Idle") return;
  // At 120 beats a minute, 1250 ms make 2.5 beats and the pose jumps to 0.5. Without a chart the
  // rate stays 0 and nothing jumps.
  const double beats = SoundManager::Clock() * beatsPerMillisecond_;
  if (beats > 0) animator_->Jump(static_cast<float>(std::fmod(beats, 1)));
}
