#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/System.h"

namespace engine {

class AudioSource;
class Mixer;

// Keeps the time that sources play by: that of a sound device while one is heard from, else the steady clock.
class Sound : public System {
 public:
  // Before anything plays. Somebody else has a device call the mixer.
  void Connect(std::shared_ptr<Mixer> mixer);
  bool IsAudible() const { return mixer_ && device_ != Device::Gone; }

  void Run(Phase phase) override;
  void OnBackground(bool inBackground) override;

 private:
  friend class AudioSource;

  enum class Device { Awaited, Heard, Gone };

  void AdvanceTime();

  std::shared_ptr<Mixer> mixer_;
  std::vector<Handle<AudioSource>> sources_;
  double now_ = 0;
  Device device_ = Device::Awaited;
};

}  // namespace engine
