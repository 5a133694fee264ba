#pragma once

#include <array>

#include "foundation/records/NoteData.h"
#include "services/Engine.h"

// On a press effect: hides it when its animation has run.
class EffectManager : public Component {
 public:
  Animator& ani() const;

 private:
  void Update() override;
};

// The lights with which a lane answers a hit.
class ButtonEffect : public Component {
 public:
  static inline Handle<ButtonEffect> instance;

  static void Describe(Schema<ButtonEffect>& schema);

  // The press effect: starts, holds its frame, runs out.
  void TurnEffect(int lane);
  void Btn_Long(int lane);
  void EndEffect(int lane);

  // A tap's flash, and a hold's glow.
  void ShortLight(bool on, int lane);
  void LongLight(bool on, int lane);

 private:
  void Awake() override;

  EffectManager& EffectOf(int lane) const;

  // Four flashes, then four glows.
  std::array<Handle<ParticleSystem>, 2 * kLanes> Light;
  // Four, then four for the stage that has its own.
  std::array<Handle<EffectManager>, 2 * kLanes> Effect;
};
