#pragma once

#include "play/poses/PoseMachine.h"

// Poses an opponent by a request.
class OpponentMachine : public PoseMachine {
 protected:
  using PoseMachine::PoseMachine;

  void Follow(int request);
};

// The opponent. It also keeps what stage events may swap in.
class DadFSM : public OpponentMachine {
 public:
  static void Describe(Schema<DadFSM>& schema);

  DadFSM();

  std::vector<Ref<AnimatorController>> OtherEnemys;
  std::vector<Ref<AnimatorController>> GFcontro;
  std::vector<Ref<Sprite>> BgGround;
  std::vector<Ref<Sprite>> notehead;  // For shadow notes, by lane.

  // The three lists by name.
  Controllers OtherEnemysController;
  Controllers OtherGFController;
  std::map<std::string, Ref<Sprite>, std::less<>> OtherEnemysBgGround;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  int LayerOf(Pose) const override { return Layer; }

  void PlayAnim();

  int Layer = 0;  // 1 for the alternate poses.
};

// A second opponent.
class DadFSM1 : public OpponentMachine {
 public:
  DadFSM1();

 private:
  void OnEnable() override;
  void Update() override;
};
