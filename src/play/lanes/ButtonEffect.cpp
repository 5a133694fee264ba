/*
 * Lights a lane when it is hit. The press effect is a single animation: TurnEffect shows and
 * rewinds it, Btn_Long freezes it, EndEffect lets it run on, and EffectManager hides it at the
 * end. Flashes and glows are separate particle systems.
 */
#include "play/lanes/ButtonEffect.h"

#include "engine/motion/animator/Animator.h"
#include "engine/motion/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SceneSingleton.h"
#include "play/lanes/LaneSkins.h"

namespace {

constexpr float kEffectSpeed = 3;

}  // namespace

Animator& EffectManager::ani() const { return Owner().Get<Animator>(); }

void EffectManager::Update() {
  // An effect frozen at speed 0 does not get to 1, so it stays visible until EndEffect.
  if (ani().Current().normalizedTime >= 1) Owner().SetActive(false);
}

void ButtonEffect::Describe(Schema<ButtonEffect>& schema) {
  schema.Field("Light", &ButtonEffect::Light);
  schema.Field("Effect", &ButtonEffect::Effect);
}

void ButtonEffect::Awake() { BecomeInstance(instance, *this); }

EffectManager& ButtonEffect::EffectOf(int lane) const {
  // Lane 2 uses entry 2, or entry 6 on the stage with its own effects.
  return *Effect[GameManager::Song().SongScene == kOwnReceptorStage ? kLanes + lane : lane];
}

void ButtonEffect::TurnEffect(int lane) {
  const EffectManager& effect = EffectOf(lane);
  effect.Owner().SetActive(true);
  // Rewinding lets a new hit restart an effect that is still running.
  effect.ani().Jump(0);
  effect.ani().speed = kEffectSpeed;
}

void ButtonEffect::Btn_Long(int lane) { EffectOf(lane).ani().speed = 0; }

void ButtonEffect::EndEffect(int lane) { EffectOf(lane).ani().speed = kEffectSpeed; }

void ButtonEffect::ShortLight(bool /*on*/, int lane) { Light[lane]->Play(); }

void ButtonEffect::LongLight(bool on, int lane) {
  ParticleSystem& glow = *Light[kLanes + lane];
  glow.Owner().Get<Animator>().Play(on ? "loop_Clicks3" : "loop_Clicks2");
  on ? glow.Play() : glow.Stop();
}
