#pragma once

#include "play/poses/PoseMachine.h"

// Poses one of the player's characters while a lane is held, and shows its misses.
class PlayerMachine : public PoseMachine {
 public:
  static void Describe(Schema<PlayerMachine>& schema);

  // What stage events may swap it to.
  std::vector<Ref<AnimatorController>> SelfContro;
  Controllers SelfController;

 protected:
  explicit PlayerMachine(bool isSecond);

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnExit(Pose pose) override;

  void PlayAnim();

  bool isSecond_;
  std::array<bool, kLanes> held_{};
};

class PlayerFSM : public PlayerMachine {
 public:
  PlayerFSM() : PlayerMachine(false) {}
};

// Sings the notes that are marked as the second player's.
class PlayerFSM1 : public PlayerMachine {
 public:
  PlayerFSM1() : PlayerMachine(true) {}
};
