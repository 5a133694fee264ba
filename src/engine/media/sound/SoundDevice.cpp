#include "engine/media/sound/SoundDevice.h"

#include <SDL.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/media/sound/Mixer.h"
#include "engine/media/sound/Sound.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a line for every place where it looked; our own warning says enough.
// The library is SDL's choice and may be absent, so it is not linked.
void QuietenAlsa() {
  static void* const library = SDL_LoadObject("libasound.so.2");
  void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(&IgnoreAlsaError);
}

}  // namespace

SoundDevice::SoundDevice(const Clock& clock) : clock_(clock), mixer_(std::make_shared<Mixer>()) {
  SDL_AudioSpec wanted{.freq = Samples::kRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024};
  wanted.userdata = this;
  wanted.callback = [](void* data, Uint8* buffer, int bytes) {
    const auto& self = *static_cast<SoundDevice*>(data);
    // SDL goes on calling for a device that has been unplugged, but only at a rough pace.
    if (SDL_GetAudioDeviceStatus(self.device_) != SDL_AUDIO_PLAYING)
      return void(SDL_memset(buffer, 0, bytes));
    self.mixer_->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)}, self.clock_.Seconds());
  };
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    log::Warning("There is no sound device ({}); playing in silence.", SDL_GetError());
    return;
  }
  Service<Sound>().Connect(mixer_);
  SDL_PauseAudioDevice(device_, 0);
}

SoundDevice::~SoundDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
