#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "foundation/records/SongSet.h"
#include "services/Engine.h"

// What the four pose machines share: turning a state into an animation, and keeping the idle on the beat.
class PoseMachine : public Component {
 public:
  // The lanes come first, in lane order, both as poses and as misses.
  enum class Pose {
    Note_Left,
    Note_Down,
    Note_Up,
    Note_Right,
    Note_Left_Miss,
    Note_Down_Miss,
    Note_Up_Miss,
    Note_Right_Miss,
    idle_Dance,
    Note_Died,
    Note_Miss,
    Ohter_Start,
    Other_Show,
  };
  static constexpr std::size_t kPoseCount = 13;

  using Controllers = std::map<std::string, Ref<AnimatorController>, std::less<>>;

  // Entering the current state leaves and enters it again.
  void TransitionState(Pose pose);
  // Makes it current without playing anything.
  void TransitionExitTimeState(Pose pose);

 protected:
  // By pose; empty for one that plays nothing.
  using Animations = std::array<std::string_view, kPoseCount>;

  explicit PoseMachine(const Animations& animations) : animations_(animations) {}

  void Awake() override;
  void Start() override;

  virtual void OnExit(Pose /*pose*/) {}
  virtual int LayerOf(Pose pose) const;

  // Slows and holds the idle near its end, so that it starts once in every idle period.
  void TimeIdle();
  static bool IsOnStage(std::string_view name);
  // Keyed by name less a suffix of that length. An empty list leaves the table as it was.
  static void Index(std::span<const Ref<AnimatorController>> list, std::size_t suffix, Controllers& table);

  Animator* animator = nullptr;
  Pose currentState = Pose::idle_Dance;

 private:
  std::string_view AnimationOf(Pose pose) const { return animations_[static_cast<std::size_t>(pose)]; }

  const Animations& animations_;
  float time = 0;
  float cliplenth = 0;
  bool iscurIdlebmp = false;
};
