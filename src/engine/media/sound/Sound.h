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
  bool IsAudible() const { return mixer_ != nullptr; }

  void Run(Phase phase) override;
  void OnBackground(bool inBackground) override;

 private:
  friend class AudioSource;

  void AdvanceTime();

  std::shared_ptr<Mixer> mixer_;
  std::vector<Handle<AudioSource>> sources_;
  double now_ = 0;
  bool heardFrom_ = false;
};

}  // namespace engine
