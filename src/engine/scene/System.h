#pragma once

namespace engine {

// The steps of a frame, in order. In each, the components' own step comes before that of the systems.
enum class Phase {
  Input,
  Contacts,
  FixedStep,
  Start,
  Update,
  Routines,
  Tweens,
  Animation,
  LateUpdate,
  Draw,
  EndOfFrame,
  Destruction,
};

// A part of the engine that works once a frame. The world creates one on first use: see Service().
class System {
 public:
  virtual ~System() = default;

  // Called for every phase of every frame, the fixed step as often as it is due.
  virtual void Run(Phase phase) = 0;
  // The application went to the background, or came back. No frame runs in between.
  virtual void OnBackground(bool /*inBackground*/) {}
};

}  // namespace engine
