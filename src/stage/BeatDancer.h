#pragma once

#include "services/Engine.h"

// Keeps the "Idle" of a character without a pose machine in step with the song: one pass to a beat. It leaves
// an animator alone whose speed has been changed.
class BeatDancer : public Component {
 private:
  void Start() override;
  void Update() override;

  Animator* animator_ = nullptr;
  double beatsPerMillisecond_ = 0;
};
