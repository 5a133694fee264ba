/*
 * In the input phase, moves now_ on and then lets the sources follow; in the draw phase, flushes
 * the mixer. now_ comes from the mixer's clock while that answers, and grows by real time when
 * there is no mixer or the device is gone.
 */
#include "engine/media/sound/Sound.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/media/sound/Mixer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr double kSecondsToFirstCallback = 3;

}  // namespace

void Sound::Connect(std::shared_ptr<Mixer> mixer) { mixer_ = std::move(mixer); }

void Sound::Run(Phase phase) {
  if (phase == Phase::Input) {
    // Dead handles go first, since the loops below and in AdvanceTime call through the rest
    // unchecked.
    std::erase_if(sources_, [](const Handle<AudioSource>& source) { return !source; });
    AdvanceTime();
    for (const Handle<AudioSource>& source : sources_) source->Follow();
  } else if (phase == Phase::Draw && mixer_) {
    mixer_->Flush();
  }
}

void Sound::AdvanceTime() {
  const auto heard = mixer_ ? mixer_->Clock().Heard(World::Current().GetClock().Seconds()) : std::nullopt;
  if (heard) {
    // Only a device heard without a break keeps now_ from going back; the first answer, or one
    // after a loss, sets it outright.
    now_ = device_ == Device::Heard ? std::max(now_, *heard) : *heard;
    // A device that only stalled, as when the machine slept, is used again.
    if (std::exchange(device_, Device::Heard) != Device::Gone) return;
    for (const Handle<AudioSource>& source : sources_) source->RegainVoice();
    return;
  }
  if (IsAudible()) {
    // now_ stands still for a device that has yet to answer, until RealNow() reaches 3 s.
    if (device_ == Device::Awaited && Time::RealNow() < kSecondsToFirstCallback) return;
    log::Warning("The sound device is gone; playing on in silence.");
    device_ = Device::Gone;
    for (const Handle<AudioSource>& source : sources_) source->LoseVoice();
  }
  now_ += Time::RealDelta();
}

void Sound::OnBackground(bool inBackground) {
  for (const Handle<AudioSource>& source : sources_) {
    if (source && source->IsPlaying()) inBackground ? source->ReleaseVoice() : source->TakeVoice();
  }
  if (mixer_) mixer_->Flush();
}

}  // namespace engine
