/*
 * Turns poses into animator states and stretches the idle dance to the beat. A transition makes
 * the new pose current, reports the old one to OnExit, then plays the animation if the animator
 * has it. Start plays the idle and measures the clip length that TimeIdle works from, so Awake
 * must have set the animator before.
 */
#include "play/poses/PoseMachine.h"

#include <cmath>

#include "engine/io/Preferences.h"
#include "engine/motion/animator/Animator.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongEvents.h"

void PoseMachine::Awake() {
  animator = &Owner().Get<Animator>();
  SceneBus::AddListener(GameSceneEvent::SoundStart, this, [this] { time = 0; });
}

void PoseMachine::Start() {
  TransitionState(Pose::idle_Dance);
  cliplenth = animator->Current().length;
}

int PoseMachine::LayerOf(Pose) const { return 0; }

// OnExit gets the old pose as its argument and already sees the new one in currentState.
void PoseMachine::TransitionExitTimeState(Pose pose) { OnExit(std::exchange(currentState, pose)); }

void PoseMachine::TransitionState(Pose pose) {
  TransitionExitTimeState(pose);
  // A character need not have every animation; it then goes on with the one it is in.
  if (animator->HasState(AnimationOf(pose), LayerOf(pose))) animator->Play(AnimationOf(pose), LayerOf(pose));
}

void PoseMachine::TimeIdle() {
  if (animator->Current().name != AnimationOf(Pose::idle_Dance)) {
    time = 0;
    animator->speed = 1;
    iscurIdlebmp = false;
    return;
  }
  const PlayController& controller = *PlayController::instance;
  if (!iscurIdlebmp && controller.JungeBpm()) {
    iscurIdlebmp = true;
    time = 0;
  }

  const float period = controller.FSMAnimBPM;
  // With a clip of 1 s and a period of 1.2 s, the dance runs at full speed to 0.85, at half speed
  // to 0.95, then freezes; at 1.21 it jumps to its start with time at 0.01.
  const bool holds = time < period && time >= 0.95f * cliplenth;
  const bool slows = time > 0.85f * cliplenth && time < 0.95f * cliplenth;
  animator->speed = holds ? 0 : slows ? 0.5f : 1;
  if (!slows && time > period) {
    // What is over is kept, or the dance would fall behind the beat by a frame in every period.
    time = std::fmod(time, period);
    animator->Jump(0);
  }
  time += Time::Delta();
}

bool PoseMachine::IsOnStage(std::string_view name) {
  const auto* stage = std::get_if<std::string>(Service<Preferences>().Find("NowPrefab"));
  return stage && *stage == name;
}

void PoseMachine::Index(std::span<const Ref<AnimatorController>> list, std::size_t suffix,
                        Controllers& table) {
  if (!list.empty()) table.clear();
  for (const Ref<AnimatorController>& controller : list) {
    const std::string& name = controller->Name();
    // A name no longer than the suffix is kept whole, and of two equal keys the first stays.
    table.emplace(name.size() > suffix ? name.substr(0, name.size() - suffix) : name, controller);
  }
}
