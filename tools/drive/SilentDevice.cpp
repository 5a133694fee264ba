#include "drive/SilentDevice.h"

#include "engine/media/sound/Mixer.h"
#include "engine/media/sound/Sound.h"
#include "engine/scene/World.h"

namespace drive {

using namespace engine;

namespace {

constexpr double kPeriod = double{SilentDevice::kBufferFrames} / Samples::kRate;

}  // namespace

SilentDevice::SilentDevice(const Clock& clock)
    : clock_(clock),
      // The virtual clock may run far ahead of real time, so the mixer waits for what is still being decoded,
      // and a run mixes the same whatever the machine's load.
      mixer_(std::make_shared<Mixer>(Mixer::Decoding::Awaited)),
      buffer_(2 * kBufferFrames),
      origin_(clock.Seconds()) {
  Service<Sound>().Connect(mixer_);
}

void SilentDevice::CatchUp() {
  for (double at = origin_ + static_cast<double>(buffers_) * kPeriod; at <= clock_.Seconds();
       at = origin_ + static_cast<double>(++buffers_) * kPeriod) {
    mixer_->Render(buffer_, at);
  }
}

}  // namespace drive
